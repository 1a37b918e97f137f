// The list box's compact store, checked against a plain vector of strings.

#include "list_box_strings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The count is checked first so that no index past the end of the store is asked for. A failed
// assertion leaves only this helper, and the calling test goes on.
void ExpectSame(const std::vector<std::string>& model, const ListBoxStrings& store)
{
    ASSERT_EQ(static_cast<int>(model.size()), store.Count());
    for (std::size_t i = 0; i < model.size(); ++i)
        ASSERT_EQ(model[i], store.At(static_cast<int>(i))) << "item " << i;
}

TEST(ListBoxStrings, MatchesAVectorThroughAppendsInsertsAndErases)
{
    // The fixed seed gives the same sequence on every run, so a failure can be repeated. The items
    // repeat and share beginnings, some of them longer than 255 characters, and can be empty.
    std::mt19937 random(5);
    const std::string prefixes[] = {"", "a", "ab", std::string(300, 'p'), std::string(300, 'p') + "q"};
    std::vector<std::string> model;
    ListBoxStrings store;
    for (int step = 0; step < 3000; ++step) {
        std::string item = prefixes[random() % 5];
        for (int k = static_cast<int>(random() % 4); k > 0; --k)
            item += static_cast<char>('a' + random() % 3);
        // Of twenty values 0 erases, 1 inserts and the rest append, so the 3000 steps leave about
        // 2700 items. An erase drawn while the model is empty appends instead.
        const int action = static_cast<int>(random() % 20);
        if (action == 0 && !model.empty()) {
            const int at = static_cast<int>(random() % model.size());
            model.erase(model.begin() + at);
            store.Erase(at);
        } else if (action == 1) {
            // The extra one lets an insert fall just behind the last item.
            const int at = static_cast<int>(random() % (model.size() + 1));
            model.insert(model.begin() + at, item);
            store.Insert(at, item);
        } else {
            model.push_back(item);
            store.Append(item);
        }
    }
    ExpectSame(model, store);

    // Searching from any place goes on to the end, then round.
    for (int start : {0, 7, 16, 17, static_cast<int>(model.size()) - 1}) {
        for (const std::string& wanted : {std::string("ab"), std::string(300, 'p') + "q", std::string("zz")}) {
            SCOPED_TRACE(std::to_string(start) + " " + wanted.substr(0, 5));
            int expected = -1;
            // The expected answer is the first match counting from start itself and wrapping by
            // the remainder: from the last item the next step is index 0. No item can begin with
            // "zz", so that search must go all the way round and give -1.
            for (std::size_t step = 0; step < model.size() && expected < 0; ++step) {
                const std::size_t index = (static_cast<std::size_t>(start) + step) % model.size();
                if (model[index].rfind(wanted, 0) == 0)
                    expected = static_cast<int>(index);
            }
            EXPECT_EQ(expected, store.FindFrom(start, [&wanted](std::string_view item) {
                return item.substr(0, wanted.size()) == wanted;
            }));
        }
    }
    store.Clear();
    ExpectSame({}, store);
    // The predicate accepts anything, so -1 can only come from there being no items.
    EXPECT_EQ(-1, store.FindFrom(0, [](std::string_view) { return true; }));
}

TEST(ListBoxStrings, EntriesLargerThanAChunkAndManyChunks)
{
    // The short "y" keeps the two huge entries from being neighbours, so each follows or precedes
    // something unlike it.
    std::vector<std::string> model = {std::string(200000, 'x'), "y", std::string(70000, 'x') + "z"};
    for (int i = 0; i < 20000; ++i)
        model.push_back("word" + std::to_string(i));
    ListBoxStrings store;
    for (const std::string& item : model)
        store.Append(item);
    ExpectSame(model, store);
}

TEST(ListBoxStrings, SortedWordsTakeLessThanTheirOwnBytes)
{
    ListBoxStrings store;
    std::size_t bytes = 0;
    // Each word has 10 bytes, 1000000 in all, and neighbours such as word100000 and word100001
    // differ only in their last digits. The store has to come out below that total, its own
    // bookkeeping included.
    for (int i = 0; i < 100000; ++i) {
        const std::string word = "word" + std::to_string(100000 + i);
        bytes += word.size();
        store.Append(word);
    }
    EXPECT_LT(store.BytesUsed(), bytes);
}

} // namespace
