// The arena's texts: packed without padding, and every one kept intact
// among many others, large ones included.

#include "arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(Arena, TextsArePackedWithoutPadding)
{
    // Within the first chunk each text starts where the one before ended.
    CArena packed;
    char* first = packed.AllocateText(3);
    char* second = packed.AllocateText(5);
    char* third = packed.AllocateText(1);
    EXPECT_EQ(second, first + 3);
    EXPECT_EQ(third, second + 5);
    // A node after them is aligned all the same.
    const void* node = packed.AllocateAligned(16);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(node) % alignof(void*), 0u);
    EXPECT_GE(static_cast<const char*>(node), third + 1);
}

TEST(Arena, EveryTextKeepsItsBytesAmongManyAndLargeOnes)
{
    CArena arena;
    std::vector<std::pair<char*, std::string>> texts;
    for (int i = 0; i < 200000; ++i) {
        // Mostly short texts, now and then one larger than a chunk's share.
        const std::size_t size = i % 50000 == 7 ? 300000 : 1 + i % 13;
        std::string content(size, static_cast<char>('a' + i % 26));
        content[0] = static_cast<char>(i % 251);
        char* text = arena.AllocateText(size);
        std::memcpy(text, content.data(), size);
        texts.emplace_back(text, std::move(content));
    }
    for (const auto& [text, content] : texts)
        ASSERT_EQ(std::string(text, content.size()), content);
    EXPECT_GE(arena.BytesReserved(), 200000u * 7);
    arena.Release();
    EXPECT_EQ(arena.BytesReserved(), 0u);
}

} // namespace
