/*
 * Looks up word forms with the Apertium analysers installed on the machine, one made by
 * ForLanguage for each language, and checks the dictionary forms that Lemmas gives back.
 * ForLanguage answers null where it finds no usable data. The tests that need installed data then
 * skip instead of failing.
 */
#include "apertium_lemmas.h"

#include "table_case.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

bool Has(const std::vector<std::string>& lemmas, const std::string& lemma)
{
    return std::find(lemmas.begin(), lemmas.end(), lemma) != lemmas.end();
}

// One word form and a dictionary form that must be among those given for it; others may stand
// beside it, as with "fue", which has a row for "ir" and one for "ser".
struct FormCase
{
    const char* language;
    const char* form;
    const char* lemma;
};

// The irregular forms Hunspell leaves alone, with Debian's apertium-eng-spa,
// apertium-spa-ita and apertium-rus-ukr.
TEST(ApertiumLemmas, GivesTheDictionaryFormsOfIrregularWords)
{
    const FormCase cases[] = {
        {"es", "es", "ser"},     {"es", "fue", "ir"},      {"es", "fue", "ser"},        {"es", "del", "de"},
        {"es", "está", "estar"}, {"es", "PUEDE", "PODER"}, {"it", "sono", "essere"},    {"it", "della", "di"},
        {"it", "può", "potere"}, {"en", "went", "go"},     {"en", "children", "child"}, {"ru", "его", "он"},
        {"ru", "этом", "этот"},
    };
    for (const FormCase& row : cases) {
        SCOPED_TRACE(std::string(row.language) + " " + row.form);
        const auto analyser = CApertiumLemmas::ForLanguage(row.language);
        // GTEST_SKIP leaves the whole test, not just this row, so the rows after the first
        // language without data are not tried either.
        if (!analyser)
            GTEST_SKIP() << "no Apertium data for " << row.language;
        EXPECT_TRUE(Has(analyser->Lemmas(row.form), row.lemma));
    }
}

// A dictionary form comes once for each reading, repeats included. Callers can thus count
// readings: "sono" must give "essere" more often than "sonare".
TEST(ApertiumLemmas, OneFormPerReading)
{
    const auto analyser = CApertiumLemmas::ForLanguage("it");
    if (!analyser)
        GTEST_SKIP() << "apertium-spa-ita is not installed";
    const std::vector<std::string> lemmas = analyser->Lemmas("sono");
    EXPECT_GT(std::count(lemmas.begin(), lemmas.end(), "essere"), std::count(lemmas.begin(), lemmas.end(), "sonare"));
}

TEST(ApertiumLemmas, ThePairWithEnglishFirst)
{
    const auto analyser = CApertiumLemmas::ForLanguage("Spanish");
    if (!analyser)
        GTEST_SKIP() << "apertium-eng-spa is not installed";
    // Only the file name is compared, as the folder depends on the installation.
    EXPECT_EQ(std::filesystem::path(analyser->Path()).filename(), "spa-eng.automorf.bin");
}

TEST(ApertiumLemmas, NothingForUnknownWordsOrLanguagesOrDamagedData)
{
    if (const auto analyser = CApertiumLemmas::ForLanguage("es")) {
        // Besides an unknown and an empty word, these hold the characters that mark up Apertium's
        // own text stream: ^ and $ around a word, / between readings, < and > around tags. Typed
        // by a reader they must find nothing.
        for (const char* word : {"xqzvbn", "", "es<n>", "a/b", "^es$"}) {
            SCOPED_TRACE(word);
            EXPECT_TRUE(analyser->Lemmas(word).empty());
        }
    }
    EXPECT_EQ(CApertiumLemmas::ForLanguage("de"), nullptr);
    EXPECT_EQ(CApertiumLemmas::ForLanguage("xx"), nullptr);
    const TempDir folder;
    std::filesystem::create_directories(folder.Path() + "/apertium-spa-eng");
    // The folder and file are named as for a real pair, so that it is the content that has to be
    // refused.
    folder.Write("apertium-spa-eng/spa-eng.automorf.bin", "not a transducer");
    EXPECT_EQ(CApertiumLemmas::ForLanguage("es", folder.Path()), nullptr);
}

} // namespace
