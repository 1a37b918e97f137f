/*
 * Looks up inflected words with Hunspell's dictionaries: ForLanguage chooses one by language code,
 * and Lemmas gives the dictionary forms of a word in UTF-8. Most tests need the installed
 * dictionaries and fail without them. One test writes a small dictionary of its own to a temporary
 * folder and passes that folder to ForLanguage.
 */
#include "hunspell_lemmas.h"

#include "table_case.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

// The lemma has to be among the forms found; it need not be the only one or the first.
struct FormCase
{
    const char* language;
    const char* form;
    const char* lemma;
};

// Forms of running text in the languages people import most, with the
// dictionary form a reader looks for; Hunspell's data from Debian's
// hunspell-de-de, -es, -it, -en-us and -ru.
TEST(HunspellLemmas, GivesTheDictionaryFormsOfInflectedWords)
{
    const FormCase cases[] = {
        {"de", "sagt", "sagen"},         {"de", "Häusern", "Haus"},    {"de", "häusern", "Haus"},
        {"de", "guten", "gut"},          {"de", "Kindern", "Kind"},    {"de", "fragte", "fragen"},
        {"de", "Wagens", "Wagen"},       {"es", "casas", "casa"},      {"es", "tiene", "tener"},
        {"es", "lamentará", "lamentar"}, {"it", "parlano", "parlare"}, {"it", "ragazzi", "ragazzo"},
        {"it", "mangiava", "mangiare"},  {"en", "dogs", "dog"},        {"en", "houses", "house"},
        {"ru", "домах", "дом"},          {"ru", "сказал", "сказать"},
    };
    for (const FormCase& row : cases) {
        SCOPED_TRACE(std::string(row.language) + " " + row.form);
        const auto analyser = CHunspellLemmas::ForLanguage(row.language);
        // A missing dictionary is a failure here, not a skip, and ends the test before analyser is
        // used.
        ASSERT_NE(analyser, nullptr);
        const std::vector<std::string> lemmas = analyser->Lemmas(row.form);
        EXPECT_NE(std::find(lemmas.begin(), lemmas.end(), row.lemma), lemmas.end());
    }
}

// Several countries may share a language, so a bare code has to settle on one of them: "es" gives
// es_ES even beside es_MX, which is reached by its full name.
TEST(HunspellLemmas, ChoosesTheLanguagesOwnCountryFirst)
{
    const TableCase<const char*, const char*> cases[] = {
        {"German", "de", "de_DE"},
        {"Spanish", "es", "es_ES"},
        {"English", "en", "en_US"},
        {"Italian", "it", "it_IT"},
        {"a dictionary's own name", "es_MX", "es_MX"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        const auto analyser = CHunspellLemmas::ForLanguage(row.input);
        ASSERT_NE(analyser, nullptr);
        EXPECT_EQ(analyser->Name(), row.expected);
    }
}

TEST(HunspellLemmas, NoAnalyserForUnknownOrUnsafeCodes)
{
    // A code is a name and not a path. "../hunspell/de_DE" could lead back to the German
    // dictionary from a folder named hunspell, and must still give no analyser.
    for (const char* code : {"", "xx", "../hunspell/de_DE", "de/../../etc", "de DE"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(CHunspellLemmas::ForLanguage(code), nullptr);
    }
}

// A dictionary of its own, in ISO 8859-1, read from a folder the test
// makes: the language's only one, found by its code.
TEST(HunspellLemmas, ReadsALatin1DictionaryFoundInItsFolder)
{
    const TempDir folder;
    // The rule S strips nothing and adds "s" to any word that carries the flag. Each temporary
    // stream closes at the end of its statement, so both files are complete before ForLanguage
    // reads them.
    std::ofstream(folder.Path() + "/xq_YY.aff") << "SET ISO8859-1\nSFX S Y 1\nSFX S 0 s .\n";
    std::ofstream(folder.Path() + "/xq_YY.dic") << "1\ncaf\xE9/S\n";
    const auto analyser = CHunspellLemmas::ForLanguage("xq", folder.Path());
    ASSERT_NE(analyser, nullptr);
    // The word has to go to Latin-1 for Hunspell, where "é" is the one byte E9, and the form found
    // has to come back as UTF-8.
    EXPECT_EQ(analyser->Lemmas("cafés"), std::vector<std::string>{"café"});
    // Cyrillic letters have no place in Latin-1, so this word cannot even be asked for and must
    // give an empty list.
    EXPECT_TRUE(analyser->Lemmas("чай").empty());
}

TEST(HunspellLemmas, UnknownAndOverlongWordsHaveNoForms)
{
    const auto analyser = CHunspellLemmas::ForLanguage("de");
    ASSERT_NE(analyser, nullptr);
    EXPECT_TRUE(analyser->Lemmas("xqzvbn").empty());
    // Five hundred letters stand for text that is no word at all; it must give an empty list like
    // any unknown word.
    EXPECT_TRUE(analyser->Lemmas(std::string(500, 'a')).empty());
    EXPECT_TRUE(analyser->Lemmas("").empty());
}

} // namespace
