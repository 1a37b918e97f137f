/*
 * Decodes Windows-1252, writes UTF-8 and checks whether bytes are well-formed UTF-8.
 * Windows1252ToUtf8 copies ASCII and sends each other byte through Windows1252Character and
 * AppendUtf8. IsValidUtf8 settles ASCII and two-byte characters itself and leaves the rest to
 * MeasureUtf8Sequence, which holds the full rules. The functions share only a constant table, so
 * they can be called in any order.
 */
#include "text_encoding.h"

#include <cstdint>
#include <cstring>

namespace {

// Windows-1252 in 0x80 to 0x9F; the undefined bytes keep their own value.
const char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsContinuation(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xC0;
}

} // namespace

char32_t Windows1252Character(unsigned char byte)
{
    // Outside 0x80 to 0x9F a Windows-1252 byte equals its code point, so only those 32 need the
    // table.
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char32_t(byte);
}

void AppendUtf8(std::string& out, char32_t character)
{
    // Replaced before the length is chosen, so U+FFFD takes the three-byte branch below.
    if (character == 0 || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        character = 0xFFFD;
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        // U+20AC splits into 2, 0x02 and 0x2C, giving E2 82 AC.
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    // A first guess only: a high byte becomes two or three bytes, so text rich in them may make
    // the string grow again.
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        // Plain char may be signed; without the cast 0xE9 could be negative and pass for ASCII.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else
            AppendUtf8(out, Windows1252Character(byte));
    }
    return out;
}

CUtf8Sequence MeasureUtf8Sequence(const unsigned char* text, std::size_t available)
{
    const unsigned char lead = text[0];
    if (lead < 0x80)
        return {1, 1};
    // The range of the second byte rules out overlong forms, surrogates and
    // code points past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        // Continuation bytes, C0 and C1, whose two-byte forms would all be overlong, and F5 to FF.
        return {0, 0};
    }
    // The lead byte already fits. E2 82 at the end of the text gives {3, 2}; the surrogate ED A0
    // 80 gives {3, 1}, since A0 is above the 9F allowed after ED.
    std::size_t fitting = 1;
    while (fitting < length && fitting < available) {
        const unsigned char byte = text[fitting];
        if (fitting == 1 ? byte < low || byte > high : !IsContinuation(byte))
            break;
        ++fitting;
    }
    return {length, fitting};
}

bool IsValidUtf8(std::string_view text, std::size_t* badOffset)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // ASCII runs are by far the most common; step over eight at a time.
        while (i + 8 <= size) {
            std::uint64_t block;
            // Copied because bytes + i need not be aligned for a 64-bit read. The mask tests the
            // top bit of every byte, so byte order makes no difference.
            std::memcpy(&block, bytes + i, 8);
            if (block & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const unsigned lead = bytes[i];
        // Reached with a high byte among the next eight or fewer than eight bytes left, so ASCII
        // can still turn up here.
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Two-byte characters (Latin letters with marks, most of IPA) are
        // the common case past ASCII, and need no range checks beyond these.
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size && IsContinuation(bytes[i + 1])) {
            i += 2;
            continue;
        }
        const CUtf8Sequence sequence = MeasureUtf8Sequence(bytes + i, size - i);
        // The offset reported is where the sequence starts: 41 E2 28 gives 1.
        if (sequence.length == 0 || sequence.fitting != sequence.length) {
            if (badOffset)
                *badOffset = i;
            return false;
        }
        i += sequence.length;
    }
    return true;
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    // text[end] is the first byte left out, and exists because the text is longer than |limit|. E2
    // 82 AC with a limit of 2 steps back to 0.
    std::size_t end = limit;
    // Step back over continuation bytes to the start of the cut sequence.
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end])))
        --end;
    return end;
}
