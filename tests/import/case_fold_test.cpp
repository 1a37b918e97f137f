// The importer's folds of letter case (case_fold.h), one row per script or
// rule, so that a failure names what it broke.

#include "case_fold.h"
#include "read/language_names.h"
#include "table_case.h"

#include <gtest/gtest.h>

namespace {

// Checks the different ways the importer ignores letter case, which must not be mixed up. The full
// fold covers every script in its table, the loose key stops at Latin-1 and also drops punctuation
// and blanks, and the comparison at a position folds A to Z alone. Language names in titles are
// looked up regardless of case in several scripts. Texts are UTF-8, and malformed bytes pass
// through the full fold unchanged.
TEST(CaseFold, SmallLettersForEachScript)
{
    // Input, then its small letters and whether it held a capital beyond
    // A to Z.
    const TableCase<const char*, std::pair<const char*, bool>> cases[] = {
        {"A to Z only", "House", {"house", false}},
        {"Latin-1", "Übel", {"übel", true}},
        {"Latin-1, the multiplication sign is no letter", "×", {"×", false}},
        {"Latin Extended-A, even capitals", "Łódź", {"łódź", true}},
        {"Latin Extended-A, odd capitals", "Ĺ", {"ĺ", true}},
        {"Latin Extended-B, Romanian", "Ștefan", {"ștefan", true}},
        {"Greek with its accent", "Ήλιος", {"ήλιος", true}},
        {"Greek, a final capital sigma", "ΟΔΟΣ", {"οδος", true}},
        {"Greek, a sigma inside", "ΣΟΦΙΑ", {"σοφια", true}},
        {"Cyrillic", "Москва", {"москва", true}},
        {"Cyrillic, Ё", "Ёлка", {"ёлка", true}},
        {"Armenian", "Հայաստան", {"հայաստան", true}},
        {"already small", "übel", {"übel", false}},
        {"not UTF-8 stays", "\xC3", {"\xC3", false}},
        {"Japanese has no case", "犬", {"犬", false}},
        // Unicode's case data for every script; small letters stay.
        {"Turkish dotted capital I, its dot the i's own", "İnce", {"ince", true}},
        {"Turkish dotless small i has no capital of its own", "ırmak", {"ırmak", false}},
        {"capital I folds to i, not to dotless ı", "IRMAK", {"irmak", false}},
        {"Greek, a final capital sigma before a blank", "ΟΔΟΣ ΤΗΣ", {"οδος της", true}},
        {"Greek, a capital sigma alone", "Σ", {"σ", true}},
        {"Greek capital with a breathing", "Ἀλήθεια", {"ἀλήθεια", true}},
        {"German capital sharp s", "GROẞ", {"groß", true}},
        {"German sharp s is a small letter", "Maße", {"maße", false}},
        {"Vietnamese", "Ấn Độ", {"ấn độ", true}},
        {"Georgian Mtavruli", "ᲡᲐᲥᲐᲠᲗᲕᲔᲚᲝ", {"საქართველო", true}},
        {"fullwidth Latin", "ＣＤ", {"ｃｄ", true}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        std::string out;
        // The result does not say whether anything changed: "House" becomes "house" and still
        // gives false, because H lies within A to Z.
        EXPECT_EQ(FoldCase(test.input, out), test.expected.second);
        // The output can be shorter than the input: ẞ takes three bytes and ß two. A capital sigma
        // becomes ς only at the end of a word with a letter before it; alone it becomes σ.
        EXPECT_EQ(out, test.expected.first);
    }
}

TEST(CaseFold, LooseKeyAsDictdNormalisesIndexKeys)
{
    // Latin-1 capitals lie 0x20 below their small letters, as 0xC4 and 0xE4 do. The signs × (0xD7)
    // and ÷ (0xF7) are the same distance apart, so they need an exception or they would match.
    const TableCase<std::pair<const char*, const char*>, bool> cases[] = {
        {"A to Z", {"Employment Appeal Tribunal", "employment appeal tribunal"}, true},
        {"Latin-1 capitals", {"\u00C4pfel", "\u00E4pfel"}, true},
        {"punctuation and blanks dropped", {"bleed on sth.", "bleedonsth"}, true},
        {"digits kept", {"4x4", "4 x 4"}, true},
        {"another word", {"eat", "ate"}, false},
        {"capitals beyond Latin-1 are not dictd's", {"Łódź", "łódź"}, false},
        {"the multiplication sign is no capital", {"\u00D7", "\u00F7"}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        // Only equality of the two keys is checked, so the form of a key may change as long as the
        // same words meet.
        EXPECT_EQ(LooseKey(test.input.first) == LooseKey(test.input.second), test.expected);
    }
}

TEST(CaseFold, LanguageNamesInTitlesAreMatchedInSmallLetters)
{
    // Ј and Ї lie outside the block А to Я and have a different distance to their small letters,
    // 0x50 instead of 0x20.
    const TableCase<const char*, const char*> cases[] = {
        {"A to Z", "DEUTSCH", "German"},
        {"Latin Extended-A", "ČEŠTINA", "Czech"},
        {"Greek with an accented capital", "ΕΛΛΗΝΙΚΆ", "Greek"},
        {"Cyrillic beyond Russian's letters", "МАКЕДОНСКИ ЈАЗИК", "Macedonian"},
        {"Ukrainian", "УКРАЇНСЬКА", "Ukrainian"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        const char* name = LanguageNameOfTitle(test.input);
        // Null would mean that the title was not recognised.
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(name, test.expected);
    }
}

TEST(CaseFold, FoldedAtComparesAsTheWordOrderDoes)
{
    // A match may end inside a word; the caller has to check the boundary if it matters.
    EXPECT_TRUE(FoldedAt("Houseboat", 0, "house"));
    EXPECT_TRUE(FoldedAt("the HOUSE", 4, "house"));
    EXPECT_FALSE(FoldedAt("Übel", 0, "übel"));
    EXPECT_FALSE(FoldedAt("hous", 0, "house"));
    // A position beyond the end of the text is allowed and simply does not match.
    EXPECT_FALSE(FoldedAt("house", 6, "e"));
}

} // namespace
