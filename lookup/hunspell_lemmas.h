#pragma once

// Dictionary forms from Hunspell, with the dictionaries Debian ships under
// /usr/share/hunspell (hunspell-de-de, hunspell-es, ...): the stems
// Hunspell's morphology gives a word.

#include "lemma_source.h"

#include <memory>
#include <string>
#include <string_view>

class Hunspell;

class CHunspellLemmas : public CLemmaSource
{
public:
    // The analyser of language |code| ("de", or a dictionary's own name
    // such as "pt_BR") from the dictionaries in |folder|: the one named
    // for the language's own country ("de_DE", "it_IT"), else "en_US" for
    // English, else the first of the language's in name order. Null when
    // the folder has none, or the code is not a plain language code.
    static std::unique_ptr<CHunspellLemmas> ForLanguage(std::string_view code,
                                                        const std::string& folder = "/usr/share/hunspell");

    CHunspellLemmas(const std::string& affix, const std::string& words);
    ~CHunspellLemmas() override;
    CHunspellLemmas(const CHunspellLemmas&) = delete;
    CHunspellLemmas& operator=(const CHunspellLemmas&) = delete;

    // Hunspell's stems of |word|; a word typed in small letters is also
    // tried with a capital first, since a reader types German nouns so
    // ("häusern" gives Haus).
    std::vector<std::string> Lemmas(const std::string& word) const override;

    // The dictionary's name, "de_DE", for messages and measurements.
    const std::string& Name() const { return m_name; }

private:
    void AddStems(const std::string& word, std::vector<std::string>& lemmas) const;

    std::unique_ptr<Hunspell> m_hunspell;
    // The dictionary's encoding is UTF-8, else ISO 8859-1, the others are
    // not read.
    bool m_utf8 = true;
    std::string m_name;
};
