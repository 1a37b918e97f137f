#pragma once

#include <string>
#include <string_view>

// The common English name of each language a dictionary Debian ships
// names, with the other names titles give it: language_names.tsv, built
// into the program (its comment says what each column holds).

// The name for an ISO 639 code as FreeDict and Ding use them ("ell",
// "de"), or nullptr.
const char* LanguageNameOfCode(std::string_view code);

// The name for a language a title names, whole and without regard to
// letter case ("Deutsch", "język polski", "Modern Greek"), or nullptr.
const char* LanguageNameOfTitle(std::string_view text);

// The longest language name or title spelling that opens |text| (and is
// followed by a blank, a punctuation mark or the end): its length, and its
// name in |name|; 0 when none does.
std::size_t LanguageAtStart(std::string_view text, const char*& name);

// The same at the end of |text| (after its start, a blank or a comma).
std::size_t LanguageAtEnd(std::string_view text, const char*& name);
