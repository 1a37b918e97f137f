/*
 * Checks the trimming, cutting and copying helpers against tables of inputs and expected texts.
 * Apply runs the in-place helpers on a guarded buffer, while the copying test checks a heap copy
 * and frees it. The last test covers the helper that ends the process when an allocation has
 * failed.
 */
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

enum class Helper { kLeading, kTrailing, kBoth, kNewline };

struct HelperCase
{
    Helper helper;
    std::string input;
    std::string expected;
};

std::string Apply(Helper helper, std::string text)
{
    // The helpers work in place on a zero-terminated buffer; give them one
    // with room to spare so an overrun would show as a changed tail.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    // For "ab" the buffer is a, b, zero, Z. The guard stands right behind the terminator, so a
    // write one byte too far changes it.
    buffer.push_back('Z');
    switch (helper) {
    case Helper::kLeading:
        TrimLeadingSpaces(buffer.data());
        break;
    case Helper::kTrailing:
        TrimTrailingSpaces(buffer.data());
        break;
    case Helper::kBoth:
        // Both helpers work on the same buffer, so the second one sees the result of the first.
        TrimLeadingSpaces(buffer.data());
        TrimTrailingSpaces(buffer.data());
        break;
    case Helper::kNewline:
        CutAtNewline(buffer.data());
        break;
    }
    EXPECT_EQ('Z', buffer.back()) << "wrote past the terminator";
    // Reads up to the first zero, which is how a shortened text shows in a buffer whose size has
    // not changed.
    return std::string(buffer.data());
}

TEST(TextHelpers, TrimAndCutTable)
{
    // Only spaces are trimmed: a tab stays, and a newline at the end shields the space before it.
    // A carriage return does not count as a newline.
    const HelperCase cases[] = {
        {Helper::kLeading, "   apple", "apple"},
        {Helper::kTrailing, "apple   ", "apple"},
        {Helper::kBoth, "  a b  ", "a b"},
        {Helper::kLeading, "   ", ""},
        {Helper::kTrailing, "   ", ""},
        {Helper::kLeading, "\tapple", "\tapple"},
        {Helper::kTrailing, "apple\t", "apple\t"},
        {Helper::kTrailing, "apple \n", "apple \n"},
        {Helper::kLeading, "apple  ", "apple  "},
        {Helper::kTrailing, "  apple", "  apple"},
        {Helper::kNewline, "word\n", "word"},
        {Helper::kNewline, "a\nb\n", "a"},
        {Helper::kNewline, "a\rb", "a\rb"},
        {Helper::kLeading, "", ""},
        {Helper::kTrailing, "", ""},
        {Helper::kNewline, "", ""},
    };
    for (const HelperCase& c : cases) {
        // The helper is printed as its number in the enum, counted from 0 for kLeading.
        SCOPED_TRACE("input \"" + c.input + "\", helper " + std::to_string(static_cast<int>(c.helper)));
        EXPECT_EQ(c.expected, Apply(c.helper, c.input));
    }
}

TEST(TextHelpers, CopyTextCopiesTheGivenLengthAndTerminates)
{
    struct CopyCase
    {
        std::string text;
        std::size_t length;
        std::string expected;
    };
    const CopyCase cases[] = {
        {"apple", 5, "apple"}, {"apple", 3, "app"}, {"apple", 0, ""}, {"", 0, ""}, {"a\nb", 3, "a\nb"},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\", length " + std::to_string(c.length));
        char* copy = CopyText(c.text.c_str(), c.length);
        ASSERT_NE(nullptr, copy);
        // Compares the addresses, not the texts.
        EXPECT_NE(c.text.c_str(), copy) << "not a fresh copy";
        // Length 3 of "apple" must read back as "app", which needs a terminator after the third
        // character.
        EXPECT_EQ(c.expected, std::string(copy));
        // The caller owns the copy and releases it with free, not delete.
        std::free(copy);
    }
}

TEST(CheckAllocationDeathTest, NullEndsTheProcessWithStatusOne)
{
    // The call runs in a child process, which must exit normally with status 1. The pattern is
    // matched against its standard error output.
    EXPECT_EXIT(CheckAllocation(nullptr), testing::ExitedWithCode(1), "^Insufficient memory!\n$");
}

} // namespace
