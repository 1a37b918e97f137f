/*
 * Exercises the dictionary store through its public calls and checks its word order, first by
 * fixed examples and then against a model. Words go in through InsertWord, translations are hung
 * on the returned entry, and reading them back needs SelectEntry before CopyTranslation. The order
 * rests on CompareWords, whose agreement with HashWord and FoldedPrefix is checked on its own
 * first. The closing parameterized test feeds the same random words to the store and to a std::map
 * in four input orders and expects equal contents.
 */
#include "dictionary.h"
#include "word_order.h"

#include "store_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Moves the dictionary's selection to the entry at the position and leaves it there. An
// out-of-range position would silently yield the lowest entry's translations, since that is what
// SelectEntry falls back to.
std::vector<std::string> TranslationsOf(CDictionary& dictionary, int position)
{
    dictionary.SelectEntry(position);
    std::vector<std::string> translations;
    for (int n = 0;; ++n) {
        // The raw pointer is tested before Take sees it: the tests expect Take to turn null into
        // the text "<null>", which would be collected as a translation instead of ending the loop.
        char* copy = dictionary.CopyTranslation(n);
        if (!copy)
            break;
        translations.push_back(Take(copy));
    }
    return translations;
}

// Reduces a comparison result to -1, 0 or 1, so that tests depend on its sign and not its size: 5
// gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

struct OrderCase
{
    std::string left;
    std::string right;
    int expected;
};

// The "a_b" rows pin the direction of folding. An underscore is 0x5F, below 'a' (0x61) but above
// 'A' (0x41), so "a_b" sorts before "aa" only if letters are folded to lower case.
TEST(WordOrder, ComparesBytesWithAsciiCaseFolded)
{
    const OrderCase cases[] = {
        {"Apple", "apple", 0},
        {"ant", "Apple", -1},
        {"a_b", "aa", -1},
        {"A_B", "aa", -1},
        {"ab", "abc", -1},
        {"", "a", -1},
        {"", "", 0},
        {"Z", "a", 1},
        {"[", "a", -1},  // 0x5B sorts below a, although it follows Z
        {"\xc3\xa9", "\xc3\x89", 1}, // accented letters are not folded
        {"\x7f", "\x80", -1},        // bytes are unsigned
        {"a\xff", "a\x80", 1},
        {"MIXED case", "mixed CASE", 0},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE("\"" + c.left + "\" vs \"" + c.right + "\"");
        EXPECT_EQ(c.expected, Sign(CompareWords(c.left.c_str(), c.right.c_str())));
        // Swapping the words must flip the sign; a comparison that is not antisymmetric would
        // break any sort or ordered chain built on it.
        EXPECT_EQ(-c.expected, Sign(CompareWords(c.right.c_str(), c.left.c_str())));
        // Words that compare equal must hash equal too, or a lookup by hash would miss "apple"
        // when "Apple" is stored. The reported length is that of the word itself, 10 for "MIXED
        // case".
        if (c.expected == 0) {
            std::size_t leftLength = 0;
            std::size_t rightLength = 0;
            EXPECT_EQ(HashWord(c.left.c_str(), &leftLength), HashWord(c.right.c_str(), &rightLength));
            EXPECT_EQ(c.left.size(), leftLength);
        }
    }
}

// Differing prefixes must order two words just as the full comparison does, so comparing two
// integers can settle the order. Equal prefixes leave it open, which is allowed only when both
// words have at least 8 bytes.
TEST(WordOrder, FoldedPrefixesAgreeWithTheOrder)
{
    std::mt19937 random(11);
    // The byte 0x01 is the smallest a C string can hold, so pairs such as "a" and "a\x01" check
    // that the end of a word ranks below any real byte. No zero is listed, as it would cut the
    // word short.
    const char alphabet[] = {'a', 'B', 'b', '\x01', '\xff', '_', 'Z'};
    for (int i = 0; i < 20000; ++i) {
        std::string words[2];
        for (std::string& word : words) {
            // Lengths run from 0 to 10, on both sides of the 8 bytes a prefix covers.
            const int length = static_cast<int>(random() % 11);
            for (int k = 0; k < length; ++k)
                word += alphabet[random() % sizeof alphabet];
        }
        const std::uint64_t left = FoldedPrefix(words[0].c_str());
        const std::uint64_t right = FoldedPrefix(words[1].c_str());
        const int order = Sign(CompareWords(words[0].c_str(), words[1].c_str()));
        SCOPED_TRACE("\"" + words[0] + "\" vs \"" + words[1] + "\"");
        if (left != right) {
            ASSERT_EQ(left < right ? -1 : 1, order);
        } else if (order != 0) {
            ASSERT_GE(std::min(words[0].size(), words[1].size()), 8u);
        }
    }
}

TEST(DictionaryStore, KeepsTheFirstSpellingAndReturnsExistingEntries)
{
    CDictionary dictionary;
    CDictEntry* cat = dictionary.InsertWord("cat");
    CDictEntry* apple = dictionary.InsertWord("Apple");
    dictionary.InsertWord("banana");
    // A spelling that differs only in case finds the existing entry and returns the same pointer.
    // Five insertions therefore leave three entries, and "Apple" keeps its capital.
    EXPECT_EQ(apple, dictionary.InsertWord("apple"));
    EXPECT_EQ(cat, dictionary.InsertWord("CAT"));
    EXPECT_EQ((std::vector<std::string>{"Apple", "banana", "cat"}), WordsInOrder(dictionary));
    EXPECT_EQ(3, dictionary.Count());
}

// Seven insertions give six entries, because "B" folds onto "b". The empty string is a valid
// headword and sorts first, while bytes from 0x80 up follow the ASCII letters.
TEST(DictionaryStore, OrdersEdgeWords)
{
    CDictionary dictionary;
    for (const char* word : {"b", "\x81", "", "\x80", "a_b", "aa", "B"})
        dictionary.InsertWord(word);
    EXPECT_EQ((std::vector<std::string>{"", "a_b", "aa", "b", "\x80", "\x81"}), WordsInOrder(dictionary));
}

TEST(DictionaryStore, EmptyStore)
{
    CDictionary dictionary;
    EXPECT_EQ(nullptr, dictionary.EntryAt(0));
    EXPECT_EQ(nullptr, dictionary.NextEntry(nullptr));
    // The 0 returned here is also what a successful selection of position 0 returns, so the result
    // alone does not tell whether an entry was selected.
    EXPECT_EQ(0, dictionary.SelectEntry(3));
    EXPECT_EQ("<null>", Take(dictionary.CopyTranslation(0)));
    EXPECT_EQ("<null>", Take(dictionary.CopyWord(nullptr)));
}

// Each word is also its own translation, so the copied text shows which entry is selected.
// Inserted as c, a, b, the words take positions 2, 0 and 1.
TEST(DictionaryStore, PositionsOutOfRange)
{
    CDictionary dictionary;
    for (const char* word : {"c", "a", "b"})
        dictionary.AddTranslation(dictionary.InsertWord(word), word);
    EXPECT_EQ(nullptr, dictionary.EntryAt(3));
    EXPECT_EQ(nullptr, dictionary.EntryAt(-1));
    EXPECT_EQ(nullptr, dictionary.NextEntry(dictionary.EntryAt(2)));

    // Selecting "c" first matters for the checks that follow: they show that a bad position moves
    // the selection to the lowest entry and does not leave the old one in place.
    EXPECT_EQ(2, dictionary.SelectEntry(2));
    EXPECT_EQ("c", Take(dictionary.CopyTranslation(0)));
    // No fifth entry: the lowest is selected and 0 returned.
    EXPECT_EQ(0, dictionary.SelectEntry(5));
    EXPECT_EQ("a", Take(dictionary.CopyTranslation(0)));
    EXPECT_EQ(0, dictionary.SelectEntry(-1));
    EXPECT_EQ("a", Take(dictionary.CopyTranslation(0)));
    EXPECT_EQ("<null>", Take(dictionary.CopyTranslation(1)));
    EXPECT_EQ("<null>", Take(dictionary.CopyTranslation(-1)));
}

// Inserting a word and giving it a translation does not select it; until SelectEntry is called
// there is nothing to copy from.
TEST(DictionaryStore, NothingSelectedBeforeSelectEntry)
{
    CDictionary dictionary;
    dictionary.AddTranslation(dictionary.InsertWord("a"), "x");
    EXPECT_EQ("<null>", Take(dictionary.CopyTranslation(0)));
}

TEST(DictionaryStore, TranslationsInInsertionOrderInAnyAccessOrder)
{
    CDictionary dictionary;
    CDictEntry* entry = dictionary.InsertWord("w");
    for (const char* text : {"t0", "t1", "t2", "t3"})
        dictionary.AddTranslation(entry, text);
    // A null entry is accepted and the text dropped. Had it been added to "w", position 4 below
    // would yield it instead of null.
    dictionary.AddTranslation(nullptr, "ignored");
    dictionary.SelectEntry(0);
    // Covers a step forward, a jump back, the same position twice, a skip ahead, a position past
    // the end, and a valid read right after that miss.
    const int order[] = {2, 3, 0, 1, 1, 3, 4, 2};
    for (int position : order) {
        SCOPED_TRACE(position);
        EXPECT_EQ(position < 4 ? "t" + std::to_string(position) : "<null>",
                  Take(dictionary.CopyTranslation(position)));
    }
    // Translations added later are reached too, also from a remembered place.
    dictionary.AddTranslation(entry, "t4");
    EXPECT_EQ("t4", Take(dictionary.CopyTranslation(4)));
}

// Checks the translations of the entry at |position| one by one, naming
// the first that differs rather than printing texts that may be megabytes.
void ExpectTranslations(CDictionary& dictionary, int position, const std::vector<std::string>& expected)
{
    dictionary.SelectEntry(position);
    // Runs one step past the expected texts, so that a surplus translation is caught as well as a
    // missing or different one.
    for (std::size_t n = 0; n <= expected.size(); ++n) {
        const std::string copy = Take(dictionary.CopyTranslation(static_cast<int>(n)));
        if (n == expected.size()) {
            EXPECT_EQ("<null>", copy) << "a translation after the last";
        } else if (copy != expected[n]) {
            ADD_FAILURE() << "translation " << n << " of " << expected.size() << " differs";
            return;
        }
    }
}

// Translations that cannot all follow their headword in one block: more
// than one run counts, runs cut by another entry's translations and by the
// ends of the arena's chunks, and texts larger than a whole chunk.
struct ManyTranslationsCase
{
    const char* label;
    int count;
    // Number of 'x' characters appended to the decimal index that starts each text.
    std::size_t padding;
    // Every this many, the other entry gets a translation in between; 0 never.
    int interleave;
};

TEST(DictionaryStore, KeepsEveryTranslationOfAnEntryInOrder)
{
    // In the second case the other entry gets a translation at i = 0, 997, ... 69790, 71 in total.
    // In the first it gets none, so its check only expects null at position 0.
    const ManyTranslationsCase cases[] = {
        {"more than a run counts", 1000, 0, 0},
        {"over several chunks, cut by another entry", 70000, 12, 997},
        {"texts larger than a chunk", 3, std::size_t{9} << 20, 1},
    };
    for (const ManyTranslationsCase& c : cases) {
        SCOPED_TRACE(c.label);
        CDictionary dictionary;
        CDictEntry* entry = dictionary.InsertWord("w");
        CDictEntry* other = dictionary.InsertWord("z");
        std::vector<std::string> expected[2];
        for (int i = 0; i < c.count; ++i) {
            expected[0].push_back(std::to_string(i) + std::string(c.padding, 'x'));
            dictionary.AddTranslation(entry, expected[0].back().c_str());
            // Testing interleave for 0 first keeps the remainder from dividing by zero.
            if (c.interleave && i % c.interleave == 0) {
                expected[1].push_back("o" + std::to_string(i));
                dictionary.AddTranslation(other, expected[1].back().c_str());
            }
        }
        ExpectTranslations(dictionary, 0, expected[0]);
        ExpectTranslations(dictionary, 1, expected[1]);
        // Looks at the entries' own order once more after the bulk additions: "w" must still come
        // directly before "z".
        EXPECT_EQ(entry, dictionary.PreviousEntry(other));
    }
}

// A headword whose lines are not together gets its later translations in
// runs of their own; here every entry does, in three rounds over all of
// them, and each still lists its translations in order.
TEST(DictionaryStore, EntriesWhoseLinesAreApartKeepTheirTranslationsInOrder)
{
    CDictionary dictionary;
    const int count = 3000;
    std::vector<CDictEntry*> entries;
    std::vector<std::vector<std::string>> expected(count);
    // Starting at 100000 gives every number six digits, so alphabetical order equals numerical
    // order and entry i sits at position i. Without that, "w10" would sort before "w2" and the
    // checks by position would read the wrong entries.
    for (int i = 0; i < count; ++i)
        entries.push_back(dictionary.InsertWord(("w" + std::to_string(100000 + i)).c_str()));
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < count; ++i) {
            // Round r adds r + 1 translations, so each entry ends with 1 + 2 + 3 = 6. Entry 5
            // lists 5.0.0, 5.1.0, 5.1.1, 5.2.0, 5.2.1, 5.2.2.
            for (int k = 0; k <= round; ++k) {
                expected[i].push_back(std::to_string(i) + "." + std::to_string(round) + "." + std::to_string(k));
                dictionary.AddTranslation(entries[i], expected[i].back().c_str());
            }
        }
    }
    for (int i = 0; i < count; i += 7)
        ExpectTranslations(dictionary, i, expected[i]);
    // The stride of 7 ends at 2996, so the last entry, 2999, is checked separately.
    ExpectTranslations(dictionary, count - 1, expected[count - 1]);
}

// The caller owns each returned copy, may write to it and releases it with std::free. Neither the
// stored text nor a later copy may show the change.
TEST(DictionaryStore, CopiesAreFresh)
{
    CDictionary dictionary;
    CDictEntry* entry = dictionary.InsertWord("word");
    dictionary.AddTranslation(entry, "text");
    char* word = dictionary.CopyWord(entry);
    word[0] = 'X';
    EXPECT_STREQ("word", entry->Word());
    std::free(word);
    dictionary.SelectEntry(0);
    char* text = dictionary.CopyTranslation(0);
    text[0] = 'X';
    EXPECT_EQ("text", Take(dictionary.CopyTranslation(0)));
    std::free(text);
}

TEST(DictionaryStore, FreeAllEmptiesAndTheStoreCanBeFilledAgain)
{
    CDictionary dictionary;
    dictionary.AddTranslation(dictionary.InsertWord("a"), "x");
    dictionary.SelectEntry(0);
    dictionary.FreeAll();
    EXPECT_EQ(0, dictionary.Count());
    EXPECT_EQ(nullptr, dictionary.EntryAt(0));
    // FreeAll must drop the selection along with the entries; a selection that survived would
    // still point at the removed "a".
    EXPECT_EQ("<null>", Take(dictionary.CopyTranslation(0)));
    dictionary.AddTranslation(dictionary.InsertWord("b"), "y");
    dictionary.SelectEntry(0);
    EXPECT_EQ("y", Take(dictionary.CopyTranslation(0)));
}

TEST(DictionaryStore, ProgressGoesToTheCallback)
{
    // A lambda without captures can use this vector only because it is static. Being static, it
    // also outlives the test, so it is cleared for the case where tests are repeated in one
    // process.
    static std::vector<int> reports;
    reports.clear();
    CDictionary dictionary;
    dictionary.ReportProgress(5); // no callback yet: nothing happens
    dictionary.SetProgressCallback([](int value) { reports.push_back(value); });
    dictionary.ReportProgress(10);
    // Values are passed on as given, without clamping to 100.
    dictionary.ReportProgress(105);
    dictionary.SetProgressCallback(nullptr);
    dictionary.ReportProgress(100);
    EXPECT_EQ((std::vector<int>{10, 105}), reports);
}

// The store checked against a std::map keyed by the folded word, on random
// words drawn from a small alphabet so that equal words come up often.
enum class InputOrder { kAscending, kDescending, kRandom, kRandomWithPeeks };

struct ModelEntry
{
    // The word as first inserted; later spellings with the same folded key do not replace it.
    std::string spelling;
    std::vector<std::string> translations;
};

// Folds only A to Z, to lower case, and leaves bytes from 0x80 up alone, the same rule the
// WordOrder cases expect of CompareWords.
std::string Fold(const std::string& word)
{
    std::string folded = word;
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// Compares bytes as unsigned, so 0x80 follows 'z' even where char is signed. It does no folding
// itself: keys must have gone through Fold, or "A" and "a" would become two model entries.
struct FoldedLess
{
    bool operator()(const std::string& left, const std::string& right) const
    {
        return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                            [](char a, char b) {
                                                return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
                                            });
    }
};

class DictionaryModelTest : public testing::TestWithParam<InputOrder>
{
};

TEST_P(DictionaryModelTest, MatchesAMapModel)
{
    // The fixed seed makes every run, and each of the four input orders, draw the same words.
    std::mt19937 random(20261215);
    const char alphabet[] = {'a', 'b', 'A', 'B', 'z', '_', '\x80', '\xe9'};
    std::vector<std::string> words;
    for (int i = 0; i < 3000; ++i) {
        std::string word;
        // Words have 0 to 4 letters, and the alphabet folds to six distinct bytes. That allows at
        // most 1 + 6 + 36 + 216 + 1296 = 1555 keys, so at least 1445 of the 3000 insertions meet
        // an existing entry.
        const int length = static_cast<int>(random() % 5);
        for (int k = 0; k < length; ++k)
            word += alphabet[random() % sizeof alphabet];
        words.push_back(word);
    }
    if (GetParam() == InputOrder::kAscending || GetParam() == InputOrder::kDescending) {
        // Equal words keep their drawn order here, and the reversal below turns that order round
        // too. The spelling that arrives first can thus differ between runs; the model is filled
        // from the same sequence and so expects the right one.
        std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
            return CompareWords(a.c_str(), b.c_str()) < 0;
        });
        if (GetParam() == InputOrder::kDescending)
            std::reverse(words.begin(), words.end());
    }

    std::map<std::string, ModelEntry, FoldedLess> model;
    std::map<std::string, CDictEntry*, FoldedLess> returned;
    CDictionary dictionary;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const std::string translation = "t" + std::to_string(i);
        // Inserting comes before the peek at the end of the loop, which divides by Count(); at i =
        // 0 the store would otherwise still be empty.
        CDictEntry* entry = dictionary.InsertWord(word.c_str());
        dictionary.AddTranslation(entry, translation.c_str());
        ModelEntry& expected = model[Fold(word)];
        // Both fields are empty only when the key was just created. After "aB", a later "Ab" finds
        // a translation present and leaves the spelling "aB".
        if (expected.spelling.empty() && expected.translations.empty())
            expected.spelling = word;
        expected.translations.push_back(translation);
        // emplace keeps the pointer stored at the key's first insertion, so the check below
        // compares every later result with it: an entry's address must not change as the store
        // grows.
        auto [known, isNew] = returned.emplace(Fold(word), entry);
        EXPECT_EQ(known->second, entry) << "entry for \"" << word << "\" changed";
        // Looking at the chain in the middle of filling it must not disturb
        // the order or the later insertions.
        if (GetParam() == InputOrder::kRandomWithPeeks && i % 97 == 0)
            dictionary.EntryAt(static_cast<int>(i % (dictionary.Count())));
    }

    ASSERT_EQ(static_cast<int>(model.size()), dictionary.Count());
    // Holds pointers into the model in ascending key order, which lets it be indexed by position.
    // They stay valid because the model is not changed from here on.
    std::vector<const ModelEntry*> expected;
    for (const auto& [folded, entry] : model)
        expected.push_back(&entry);

    // Upwards through NextEntry, by position, and downwards through lower.
    CDictEntry* entry = dictionary.EntryAt(0);
    EXPECT_EQ(nullptr, dictionary.PreviousEntry(entry));
    for (std::size_t position = 0; position < expected.size(); ++position) {
        SCOPED_TRACE(position);
        // Asserts rather than expects, because the next line dereferences the entry; a chain that
        // ends early stops the test here.
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ(expected[position]->spelling, entry->Word());
        EXPECT_EQ(entry, dictionary.EntryAt(static_cast<int>(position)));
        if (position > 0) {
            EXPECT_EQ(dictionary.NextEntry(dictionary.PreviousEntry(entry)), entry);
        }
        entry = dictionary.NextEntry(entry);
    }
    // Together with the assertion inside the loop this shows that the chain has exactly as many
    // entries as the model.
    EXPECT_EQ(nullptr, entry);
    for (std::size_t position = 0; position < expected.size(); position += 37) {
        SCOPED_TRACE(position);
        EXPECT_EQ(expected[position]->translations, TranslationsOf(dictionary, static_cast<int>(position)));
    }
}

// Indexes the names by enumerator value, so they must stay in the order of InputOrder, and a new
// enumerator needs a name in the same place. GoogleTest accepts only letters, digits and
// underscores here, and each name must be unique.
std::string OrderName(const testing::TestParamInfo<InputOrder>& info)
{
    const char* const names[] = {"Ascending", "Descending", "Random", "RandomWithPeeks"};
    return names[static_cast<int>(info.param)];
}

// Runs the model test once per input order, under names such as
// AllOrders/DictionaryModelTest.MatchesAMapModel/Ascending. An enumerator not listed here is not
// tested.
INSTANTIATE_TEST_SUITE_P(AllOrders, DictionaryModelTest,
                         testing::Values(InputOrder::kAscending, InputOrder::kDescending, InputOrder::kRandom,
                                         InputOrder::kRandomWithPeeks),
                         OrderName);

} // namespace
