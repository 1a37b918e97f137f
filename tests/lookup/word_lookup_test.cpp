/*
 * Checks the order in which LookUpWord tries its ways to a headword: an equal word, then a
 * dictionary form from the analysers, then a headword that begins with the text, and last the
 * place where the word would stand. The analysers are tables written in the test, so no installed
 * data is needed. Most tests pass their rows to Check, which compares the kind and the position.
 */
#include "word_lookup.h"

#include "table_case.h"
#include "word_list.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// An analyser that knows the forms it is told.
class CTableLemmas : public CLemmaSource
{
public:
    explicit CTableLemmas(std::map<std::string, std::vector<std::string>> forms) : m_forms(std::move(forms)) {}

    // An unknown word gives an empty list, never an error.
    std::vector<std::string> Lemmas(const std::string& word) const override
    {
        const auto found = m_forms.find(word);
        return found == m_forms.end() ? std::vector<std::string>() : found->second;
    }

private:
    std::map<std::string, std::vector<std::string>> m_forms;
};

struct Expected
{
    CWordLookup::Kind kind;
    const char* word; // the headword reached; for NotFound the one after the place
};

// GoogleTest makes a new fixture for each test, so the list and the table are shared by the rows
// of one test only.
class WordLookupTest : public testing::Test
{
protected:
    // Several headwords are here to tempt a lookup that tries beginnings too early: "sagt ab"
    // begins with "sagt", "Guten Abend!" with "guten", and "Wagenschlag" with "Wagens" when case
    // is folded.
    const CWordList words{{"sagen", "sagt ab", "Guten Abend!", "gut", "Haus", "Hausboot", "casa", "casar", "leaf",
                           "leave", "dergestalt, dass", "Wagen", "Wagenschlag", "groß", "Grossist", "zebra"}};
    const CTableLemmas lemmas{{
        {"sagt", {"sagen"}},
        {"guten", {"gut"}},
        {"Häusern", {"haus", "Haus"}},
        {"casas", {"casar", "casa"}},
        {"leaves", {"leaf", "leave"}},
        {"Wagens", {"wagen", "Wagen"}},
        {"gingen", {"gehen"}},
        {"Hause", {"Haus"}},
    }};

    void Check(const TableCase<const char*, Expected>& row, const CLemmaSource* source)
    {
        SCOPED_TRACE(row.label);
        const CWordLookup found = LookUpWord(words, row.input, source);
        EXPECT_EQ(found.kind, row.expected.kind);
        // A null word stands for the place after the last headword, whose position is the number
        // of words.
        const int position = row.expected.word ? words.PositionOf(row.expected.word) : words.Count();
        EXPECT_EQ(found.position, position);
    }
};

TEST_F(WordLookupTest, TheFirstThatExistsWins)
{
    // For NotFound the word named is the first one after the place: "gingen" has only the form
    // "gehen", which is no headword, and would stand just before "Grossist".
    const TableCase<const char*, Expected> cases[] = {
        {"equal under folding", "GROSS", {CWordLookup::Equal, "groß"}},
        {"equal beats a form", "Hausboot", {CWordLookup::Equal, "Hausboot"}},
        {"form beats a beginning: sagt", "sagt", {CWordLookup::Lemma, "sagen"}},
        {"form beats a beginning: guten", "guten", {CWordLookup::Lemma, "gut"}},
        {"form beats a beginning: Wagens", "Wagens", {CWordLookup::Lemma, "Wagen"}},
        {"forms alike in case are one", "Häusern", {CWordLookup::Lemma, "Haus"}},
        {"form not a headword, then a beginning", "Hause", {CWordLookup::Lemma, "Haus"}},
        {"a beginning", "dergestalt", {CWordLookup::Beginning, "dergestalt, dass"}},
        {"a beginning, folded", "GUTEN A", {CWordLookup::Beginning, "Guten Abend!"}},
        {"not found, between", "gingen", {CWordLookup::NotFound, "Grossist"}},
        {"not found, after the last", "zz", {CWordLookup::NotFound, nullptr}},
        {"blanks around", "  sagt\n", {CWordLookup::Lemma, "sagen"}},
    };
    for (const auto& row : cases)
        Check(row, &lemmas);
}

// Forms are ranked by how much of the beginning they share with the word. "leaves" shares three
// letters with "leaf" and five with "leave", so "leave" wins. "casas" shares four with both
// "casar" and "casa", and the shorter one is taken.
TEST_F(WordLookupTest, AmongSeveralFormsTheOneKeepingMostOfTheWord)
{
    const TableCase<const char*, Expected> cases[] = {
        {"casas: casa, the shorter of two alike", "casas", {CWordLookup::Lemma, "casa"}},
        {"leaves: leave, the longer beginning", "leaves", {CWordLookup::Lemma, "leave"}},
    };
    for (const auto& row : cases)
        Check(row, &lemmas);
}

// The number of readings goes before the shared beginning: "essere" shares no first letter with
// "sono" but is given twice, while "sonare" shares three and is given once.
TEST_F(WordLookupTest, TheFormMostReadingsGiveThenTheNextAnalyser)
{
    const CWordList forms({"essere", "sonare", "ser", "es decir", "gut"});
    // Readings as Apertium gives them, one form each.
    const CTableLemmas readings{{{"sono", {"sonare", "essere", "essere"}}, {"es", {"ser"}}}};
    // For "es" this analyser gives a form that is no headword. The next one must then be asked
    // before beginnings are tried, or "es decir" would be found instead of "ser".
    const CTableLemmas first{{{"es", {"es"}}, {"gute", {"gut"}}}};
    // The order of the pointers is the order of asking. The list owns nothing, so both tables have
    // to outlive it.
    const std::vector<const CLemmaSource*> both = {&first, &readings};
    const TableCase<const char*, const char*> cases[] = {
        {"two readings beat one", "sono", "essere"},
        {"the first analyser's form is no headword: the next one's", "es", "ser"},
        {"the first analyser's form wins", "gute", "gut"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        const CWordLookup found = LookUpWord(forms, row.input, both);
        EXPECT_EQ(found.kind, CWordLookup::Lemma);
        EXPECT_EQ(found.position, forms.PositionOf(row.expected));
    }
}

// With no analyser the step for forms drops out and the rest stays: "sagt", which reached "sagen"
// above, now reaches "sagt ab".
TEST_F(WordLookupTest, WithoutAnAnalyserAsBefore)
{
    const TableCase<const char*, Expected> cases[] = {
        {"sagt begins sagt ab", "sagt", {CWordLookup::Beginning, "sagt ab"}},
        {"guten begins Guten Abend!", "guten", {CWordLookup::Beginning, "Guten Abend!"}},
        {"equal still", "gut", {CWordLookup::Equal, "gut"}},
        {"nothing", "casas", {CWordLookup::NotFound, "dergestalt, dass"}},
    };
    for (const auto& row : cases)
        Check(row, nullptr);
}

// Blanks are taken off first, so three of them are an empty word. In an empty list the only place
// is 0, even for a word whose form the analyser knows.
TEST_F(WordLookupTest, EmptyWordOrListFindsNothing)
{
    EXPECT_EQ(LookUpWord(words, "   ", &lemmas).kind, CWordLookup::NotFound);
    const CWordList none({});
    const CWordLookup found = LookUpWord(none, "sagt", &lemmas);
    EXPECT_EQ(found.kind, CWordLookup::NotFound);
    EXPECT_EQ(found.position, 0);
}

} // namespace
