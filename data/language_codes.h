#pragma once

#include <string>
#include <string_view>

// The two-letter code (ISO 639-1) of a language, which names the system's
// language data for it (the Hunspell dictionary "de_DE", say). The window
// reads it from dict.cfg's lang1code and lang2code; a configuration
// without them names its languages, and the code comes from the name.
// vordana-import writes the codes of the names it gives. One table serves
// both.

// The code of the language that |nameOrCode| names: an English name as
// vordana-import writes it ("German"), the language's own name ("Deutsch"),
// or an ISO 639-1, 639-2 or 639-3 code ("de", "ger", "deu"), matched whole
// and without regard to the case of ASCII letters, spaces around it
// ignored. Empty when the language is not known.
std::string LanguageCodeOf(std::string_view nameOrCode);

// The three-letter code (ISO 639-3) of the language whose LanguageCodeOf is
// |code| ("de" gives "deu"), by which Apertium names its data; empty when
// the language is not known.
std::string LanguageCode3Of(std::string_view code);
