#include "script_sample.h"

namespace {

// The code point at |text[at]|, and its length through |length|; U+FFFD
// for a byte that starts no character.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[at + i]);
    };
    const unsigned char first = byte(0);
    length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    if (at + length > text.size() || (first >= 0x80 && first < 0xC0)) {
        length = 1;
        return 0xFFFD;
    }
    if (length == 1)
        return first;
    char32_t code = first & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (byte(i) & 0x3F);
    return code;
}

} // namespace

int ScriptOf(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const char32_t c = CodePointAt(text, i, length);
        i += length;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c < 0x250 && c != 0xD7 && c != 0xF7))
            return 1;
        if (c < 0x370 || c == 0xFFFD)
            continue;
        // Japanese kana and the CJK ideographs count as one script.
        if ((c >= 0x3040 && c < 0x3100) || (c >= 0x4E00 && c < 0xA000) || (c >= 0x3400 && c < 0x4DC0))
            return 2;
        // Otherwise the block of 128 code points: Greek, Cyrillic, Arabic,
        // Devanagari … each have their own.
        return static_cast<int>(c >> 7) + 3;
    }
    return 0;
}

void CScriptSample::Add(std::string_view headword, std::string_view translation)
{
    if (m_compared >= kSize)
        return;
    const int from = ScriptOf(headword);
    const int to = ScriptOf(translation);
    if (from == 0 || to == 0)
        return;
    ++m_compared;
    if (from != to)
        ++m_differing;
}
