// The one UTF-8 and Windows-1252 codec the window layer and the importer
// share.

#include "text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, ValidatesUtf8)
{
    // The literal before A is split because A would count as a hex digit of the escape. The last
    // row joins U+FFFF and U+10FFFF, the highest characters of three and four bytes.
    const std::pair<std::string, bool> cases[] = {
        {"plain", true},
        {"K\u00E4se \u20AC \U0001F600", true},
        {"\xC3", false},
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"abcdefgh\xFF", false},
        {"\xC2\x80 \xDF\xBF", true}, // the lowest and highest two-byte characters
        {"\xC3"
         "A",
         false},                     // a lead byte without its continuation
        {"\xC1\xBF", false},         // overlong two-byte form
        {"\xC3\xA4\x80", false},     // a continuation byte of its own
        {"\xE0\x9F\xBF", false},     // overlong three-byte form
        {"\xF0\x8F\xBF\xBF", false}, // overlong four-byte form
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", true},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        // 99 is longer than any text in the table, so an offset that was never set fails the check
        // below.
        std::size_t bad = 99;
        EXPECT_EQ(IsValidUtf8(text, &bad), valid);
        if (!valid) {
            EXPECT_LT(bad, text.size());
        }
    }
    std::size_t bad = 0;
    EXPECT_FALSE(IsValidUtf8("abcdefghij\xC3\xA4xyz\xFF", &bad));
    // The offset counts bytes: ten letters, two bytes for the umlaut and three more letters come
    // before \xFF.
    EXPECT_EQ(bad, 15u);
}

TEST(TextEncoding, ConvertsWindows1252)
{
    // 0x80 and 0x9F map to characters elsewhere in Unicode, while 0x81, which the code page leaves
    // unassigned, keeps its own value.
    EXPECT_EQ(Windows1252ToUtf8("K\xE4se \x80 \x81 \x9F \xFF"), "K\u00E4se \u20AC \u0081 \u0178 \u00FF");
    EXPECT_EQ(Windows1252Character(0x8D), char32_t(0x8D));
    EXPECT_EQ(Windows1252Character(0x93), char32_t(0x201C));
}

TEST(TextEncoding, MeasuresSequencesWholeAndCut)
{
    const auto measure = [](const std::string& text) {
        return MeasureUtf8Sequence(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    };
    // Each row gives the length the lead byte announces, then how many of the bytes present fit
    // it. After \xED the byte \xA0 would begin a surrogate, so only the lead byte fits; \xFF
    // cannot lead and gives 0 for both.
    const std::tuple<std::string, std::size_t, std::size_t> cases[] = {
        {"a", 1, 1},
        {"\xC3\xA4", 2, 2},
        {"\xE2\x82", 3, 2},
        {"\xE2\x82\xAC", 3, 3},
        {"\xF0\x9F\x98", 4, 3},
        {"\xFF", 0, 0},
        {"\xC3"
         "a",
         2, 1},
        {"\xED\xA0\x80", 3, 1},
    };
    for (const auto& [text, length, fitting] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(measure(text).length, length);
        EXPECT_EQ(measure(text).fitting, fitting);
    }
}

TEST(TextEncoding, CutsOnlyBetweenCharacters)
{
    // Byte 3 falls inside the second two-byte character, so the cut moves back to 2.
    EXPECT_EQ(Utf8PrefixLength("\u00E4\u00E4", 3), 2u);
    EXPECT_EQ(Utf8PrefixLength("abc", 5), 3u);
    EXPECT_EQ(Utf8PrefixLength("a\u20AC", 3), 1u);
    std::string out;
    AppendUtf8(out, 0x10FFFF);
    // A surrogate and zero both come out as U+FFFD, while U+10FFFF, the highest character, is
    // kept.
    AppendUtf8(out, 0xD800);
    AppendUtf8(out, 0);
    EXPECT_EQ(out, "\U0010FFFF\uFFFD\uFFFD");
}

} // namespace
