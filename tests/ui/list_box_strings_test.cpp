// The list box's compact store, checked against a plain vector of strings.

#include "list_box_strings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

void ExpectSame(const std::vector<std::string>& model, const ListBoxStrings& store)
{
    ASSERT_EQ(static_cast<int>(model.size()), store.Count());
    for (std::size_t i = 0; i < model.size(); ++i)
        ASSERT_EQ(model[i], store.At(static_cast<int>(i))) << "item " << i;
}

TEST(ListBoxStrings, MatchesAVectorThroughAppendsInsertsAndErases)
{
    std::mt19937 random(5);
    const std::string prefixes[] = {"", "a", "ab", std::string(300, 'p'), std::string(300, 'p') + "q"};
    std::vector<std::string> model;
    ListBoxStrings store;
    for (int step = 0; step < 3000; ++step) {
        std::string item = prefixes[random() % 5];
        for (int k = static_cast<int>(random() % 4); k > 0; --k)
            item += static_cast<char>('a' + random() % 3);
        const int action = static_cast<int>(random() % 20);
        if (action == 0 && !model.empty()) {
            const int at = static_cast<int>(random() % model.size());
            model.erase(model.begin() + at);
            store.Erase(at);
        } else if (action == 1) {
            const int at = static_cast<int>(random() % (model.size() + 1));
            model.insert(model.begin() + at, item);
            store.Insert(at, item);
        } else {
            model.push_back(item);
            store.Append(item);
        }
    }
    ExpectSame(model, store);
    store.Clear();
    ExpectSame({}, store);
}

TEST(ListBoxStrings, EntriesLargerThanAChunkAndManyChunks)
{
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
    for (int i = 0; i < 100000; ++i) {
        const std::string word = "word" + std::to_string(100000 + i);
        bytes += word.size();
        store.Append(word);
    }
    EXPECT_LT(store.BytesUsed(), bytes);
}

} // namespace
