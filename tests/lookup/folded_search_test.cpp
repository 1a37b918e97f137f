/*
 * Compares FindFolded with a slow model that can be checked by reading it. ModelMatch folds each
 * word of the list and goes through them from the first, while FindFolded gets the same CWordList
 * and text; both the equal word and the first word beginning with the text must agree. The texts
 * come from a fixed table and from random lists. Further tests pin chosen positions, the place
 * where an absent text would stand, and empty input.
 */
#include "folded_search.h"

#include "table_case.h"
#include "text_encoding.h"
#include "word_list.h"

#include <QString>

#include <gtest/gtest.h>

#include <random>

namespace {

// The model: every word decoded as the window shows it, folded, compared.
QString ModelForm(const std::string& bytes)
{
    // Words may be stored in either encoding. Bytes that are not valid UTF-8 are read as
    // Windows-1252, so "caf\xE9" becomes "café".
    const std::string utf8 = IsValidUtf8(bytes) ? bytes : Windows1252ToUtf8(bytes);
    // Composing first makes "e" with a combining acute the same as "é". Going to upper case before
    // folding spells out letters that stand for several: "ß" becomes "SS" and then "ss", so that
    // "Straße" and "strasse" get one form.
    return QString::fromUtf8(utf8).normalized(QString::NormalizationForm_C).toUpper().toCaseFolded();
}

// Takes the first position of each kind. An equal word also begins with the text, so whenever
// equal is set, beginning is set too and is never the greater of the two.
CFoldedMatch ModelMatch(const CWordList& words, const std::string& text)
{
    const QString wanted = QString::fromUtf8(text).normalized(QString::NormalizationForm_C).toUpper().toCaseFolded();
    CFoldedMatch match;
    // Each form begins with an empty string, so without this return an empty text would match the
    // first word.
    if (wanted.isEmpty())
        return match;
    for (int position = 0; position < words.Count(); ++position) {
        const QString form = ModelForm(std::string(words.WordAt(position)));
        if (!form.startsWith(wanted))
            continue;
        if (match.beginning < 0)
            match.beginning = position;
        if (match.equal < 0 && form == wanted)
            match.equal = position;
    }
    return match;
}

// Spellings that meet or nearly meet under folding: sharp s, ligatures, digraphs, final sigma,
// dotted capital I, combining accents, and Windows-1252 bytes beside UTF-8. CWordList sorts them,
// so the order here matters only between words equal in word order, of which the first is kept.
const std::vector<std::string> kMixedWords = {
    "Straße",  "strasse",  "Strassenbahn", "Grossist",  "groß",   "große", "Übung", "übel",  "Übel",
    "ueber",   "über",     "apple",        "Apple pie", "ant",    "дом",   "Дом",   "домик", "Доминиканская",
    "ﬁsh",     "fish",     "file",         "Ǆemal",     "ǆungla", "ÉCOLE", "école", "ecole", "e\xCC\x81tude",
    "caf\xE9", "caf\xE9s", "na\xEFve",     "İstanbul",  "ΣΟΦΙΑ",  "σοφία", "Σοφός", "",      "a_b",
    "aa",      "ﬀ",        "office",       "Kelvin",    "KELVIN", "ſtar",  "star",  "STAR",  "日本",
    "日本語",  "Ωmega",    "ωmega",
};

using FoldCase = TableCase<const char*, CFoldedMatch>;

TEST(FoldedSearch, FindsWhatTheModelFindsForEachText)
{
    const CWordList words(kMixedWords);
    // Some texts end inside a letter that folds to two: "straß" folds to "strass", which begins
    // the form "strasse" without being equal to it.
    const char* const texts[] = {
        "strasse", "STRASSE", "Straße", "stras",    "straß",    "gross", "groß",  "GROSSE", "übung", "ÜBUNG",
        "uebung",  "ueber",   "über",   "apple",    "APPLE P",  "a",     "an",    "дом",    "ДОМ",   "доми",
        "fi",      "fish",    "ﬁ",      "ﬁsh",      "ǆ",        "Ǆ",     "école", "ECOLE",  "étude", "e\xCC\x81tude",
        "café",    "CAFÉS",   "naïve",  "istanbul", "i̇stanbul", "σοφια", "ΣΟΦΊΑ", "σοφ",    "a_",    "aa",
        "ff",      "off",     "kelvin", "star",     "st",       "日本",  "日",    "ωmega",  "Ω",     "zzz",
        "",        "x",       "été",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const CFoldedMatch expected = ModelMatch(words, text);
        const CFoldedMatch found = FindFolded(words, text);
        EXPECT_EQ(found.equal, expected.equal);
        EXPECT_EQ(found.beginning, expected.beginning);
    }
}

// The two results are independent. "groß" folds to "gross", which "Grossist" begins with too and
// stands earlier, so beginning points to "Grossist" and equal to "groß".
TEST(FoldedSearch, EqualWinsOverAnEarlierWordThatBeginsWithTheText)
{
    const CWordList words(kMixedWords);
    // Positions are asked of the list, since sorting moves the words. PositionOf compares bytes,
    // so each word has to be written exactly as it is spelled in kMixedWords.
    const FoldCase cases[] = {
        {"groß after Grossist", "groß", {words.PositionOf("groß"), words.PositionOf("Grossist")}},
        {"дом among Доминиканская", "дом", {words.PositionOf("Дом"), words.PositionOf("Дом")}},
        {"ß typed, the first of two equal spellings",
         "STRAßE",
         {words.PositionOf("strasse"), words.PositionOf("strasse")}},
        {"a prefix only", "stra", {-1, words.PositionOf("strasse")}},
        {"a prefix inside ß", "Straß", {-1, words.PositionOf("strasse")}},
    };
    for (const FoldCase& row : cases) {
        SCOPED_TRACE(row.label);
        const CFoldedMatch found = FindFolded(words, row.input);
        EXPECT_EQ(found.equal, row.expected.equal);
        EXPECT_EQ(found.beginning, row.expected.beginning);
    }
}

// Random words over a small alphabet of letters in both cases and both
// encodings, so that most texts tried have many neighbours.
TEST(FoldedSearch, AgreesWithTheModelOnRandomLists)
{
    const std::vector<std::string> letters = {"a", "A", "s",         "S", "ß", "ä", "Ä", "\xE4", "\xC4",
                                              "e", "é", "e\xCC\x81", "д", "Д", "ﬁ", "f", "i",    "I"};
    // The standard fixes the numbers mt19937 gives for a seed, and plain remainders are used on
    // them, so each run tries the same lists and a failure can be repeated.
    std::mt19937 random(29);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> raw;
        for (int i = 0; i < 300; ++i) {
            std::string word;
            // One to five letters, not bytes: "e" with its combining accent counts as one and adds
            // three bytes.
            const int length = 1 + static_cast<int>(random() % 5);
            for (int j = 0; j < length; ++j)
                word += letters[random() % letters.size()];
            raw.push_back(word);
        }
        const CWordList words(raw);
        for (int i = 0; i < 60; ++i) {
            std::string text;
            const int length = 1 + static_cast<int>(random() % 4);
            for (int j = 0; j < length; ++j)
                text += letters[random() % letters.size()];
            // ModelMatch reads the text as UTF-8 with no second encoding, unlike the words. A text
            // that drew one of the two lone bytes is therefore left out.
            if (!IsValidUtf8(text))
                continue;
            SCOPED_TRACE(text);
            const CFoldedMatch expected = ModelMatch(words, text);
            const CFoldedMatch found = FindFolded(words, text);
            // ASSERT ends the test at the first difference, as the rounds after it would mostly
            // repeat the same failure.
            ASSERT_EQ(found.equal, expected.equal);
            ASSERT_EQ(found.beginning, expected.beginning);
        }
    }
}

// The answer is the number of words that stand before the text: "b" gives 1, between "apple" and
// "Banana", and "zebra" gives 3, one past the last position. An equal word is not counted, so
// "APPLE" gives 0.
TEST(FoldedSearch, InsertionPointIsWhereTheTextWouldStand)
{
    const CWordList words({"apple", "Banana", "cherry"});
    const TableCase<const char*, int> cases[] = {
        {"before all", "aa", 0},     {"equal", "APPLE", 0},     {"between", "b", 1},
        {"after one", "bananas", 2}, {"after all", "zebra", 3}, {"empty", "", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(InsertionPoint(words, row.input), row.expected);
    }
}

TEST(FoldedSearch, EmptyListOrTextFindsNothing)
{
    const CWordList none({});
    EXPECT_EQ(FindFolded(none, "a").beginning, -1);
    const CWordList words({"a"});
    EXPECT_EQ(FindFolded(words, "").beginning, -1);
    EXPECT_EQ(FindFolded(words, "").equal, -1);
}

} // namespace
