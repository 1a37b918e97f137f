/*
 * Checks text for valid UTF-8 and converts what is not. EnsureUtf8 joins the parts: it validates
 * first, leaves valid text unchanged, and otherwise throws or converts from 8-bit, as the caller
 * chose. IsValidUtf8 has quick paths for ASCII runs and two-byte characters and sends the
 * remaining input through the full checks.
 */
#include "text_encoding.h"

#include "import_error.h"

#include <algorithm>
#include <cstdint>

namespace {

// Windows-1252 in 0x80..0x9F; zero where the code page leaves a hole.
const char16_t kWindows1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Writes at most three bytes, so |codePoint| must not exceed 0xFFFF; table entries and single
// bytes stay below that. For example, 0x20AC becomes E2 82 AC.
void AppendCodePoint(std::string& out, unsigned codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

bool IsValidUtf8(std::string_view text, std::size_t* badOffset)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // ASCII runs are by far the most common; step over eight at a time.
        while (i + 8 <= size) {
            std::uint64_t block;
            // Copied byte by byte because the position may not be aligned for a 64-bit read. The
            // mask then tests the top bit of all eight bytes at once, in whatever byte order.
            std::copy(bytes + i, bytes + i + 8, reinterpret_cast<unsigned char*>(&block));
            if (block & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const unsigned lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Two-byte characters (Latin letters with marks, most of IPA) are
        // the common case past ASCII, and need no range checks beyond these.
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size && (bytes[i + 1] & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        std::size_t length;
        unsigned minimum;
        unsigned codePoint;
        // Two-byte leads come here only when the quick path turned them down, being cut off or
        // badly continued, so that the checks below report them. Leads C0, C1, F5 and above, and
        // stray continuation bytes, fail at once.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, minimum = 0x80, codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, minimum = 0x800, codePoint = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, minimum = 0x10000, codePoint = lead & 0x07;
        } else {
            if (badOffset)
                *badOffset = i;
            return false;
        }
        if (i + length > size) {
            if (badOffset)
                *badOffset = i;
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                if (badOffset)
                    *badOffset = i;
                return false;
            }
            codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        }
        // The minimum catches overlong forms: E0 80 AF decodes to 0x2F, below 0x800. The upper
        // limit is still needed after the lead check, since F4 90 80 80 decodes to 0x110000.
        if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            if (badOffset)
                *badOffset = i;
            return false;
        }
        i += length;
    }
    return true;
}

std::string EightBitToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const unsigned byte = static_cast<unsigned char>(c);
        // 0x93 goes through the table to U+201C. 0x81 is a hole in it and becomes U+0081, by the
        // same branch that maps 0xA0 to 0xFF onto equal code points.
        if (byte < 0x80)
            out += c;
        else if (byte < 0xA0 && kWindows1252High[byte - 0x80] != 0)
            AppendCodePoint(out, kWindows1252High[byte - 0x80]);
        else
            AppendCodePoint(out, byte);
    }
    return out;
}

bool StripByteOrderMark(std::string& text)
{
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
        return true;
    }
    return false;
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    // text[end] is the first byte left out, and a continuation byte there means the cut splits a
    // character. For 61 C3 A9 and a limit of 2, end steps back from 2 to 1.
    std::size_t end = limit;
    // Step back over continuation bytes to the start of the cut sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

void EnsureUtf8(std::string& text, bool mustBeUtf8, const std::string& file)
{
    std::size_t bad = 0;
    if (IsValidUtf8(text, &bad))
        return;
    if (mustBeUtf8) {
        // The line number starts at 1 and counts the newlines before the bad byte, while the byte
        // offset in the message starts at 0.
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
        throw CImportError(file, "bad UTF-8 at line " + std::to_string(line) + " (byte " + std::to_string(bad) +
                                     ") of a UTF-8 source");
    }
    text = EightBitToUtf8(text);
}
