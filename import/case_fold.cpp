#include "case_fold.h"

#include "text_encoding.h"

char32_t LowerCase(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    // Latin Extended-A: capitals on even code points, but for a stretch on
    // odd ones.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c + 1 : c;
    if (c == 0x178)
        return 0xFF;
    // Latin Extended-B: the pairs Romanian and others use.
    if ((c >= 0x200 && c <= 0x21F) || (c >= 0x222 && c <= 0x233))
        return c | 1;
    // Greek, the final sigma as a sigma.
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 0x3F;
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB))
        return c + 0x20;
    // Cyrillic.
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return c | 1;
    if (c >= 0x4C1 && c <= 0x4CE)
        return (c & 1) ? c + 1 : c;
    // Armenian.
    if (c >= 0x531 && c <= 0x556)
        return c + 0x30;
    return c;
}

bool FoldCase(std::string_view word, std::string& out)
{
    out.clear();
    bool capital = false;
    std::size_t at = 0;
    while (at < word.size()) {
        const auto byte = static_cast<unsigned char>(word[at]);
        if (byte < 0x80) {
            out += static_cast<char>(LowerCase(byte));
            ++at;
            continue;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(word.data()) + at;
        const CUtf8Sequence sequence = MeasureUtf8Sequence(bytes, word.size() - at);
        if (sequence.length < 2 || sequence.fitting != sequence.length) {
            out += word[at++];
            continue;
        }
        char32_t c = bytes[0] & (0x7F >> sequence.length);
        for (std::size_t i = 1; i < sequence.length; ++i)
            c = (c << 6) | (bytes[i] & 0x3F);
        at += sequence.length;
        char32_t lower = LowerCase(c);
        // A capital sigma at the end of a word is a final sigma.
        if (c == 0x3A3 && at == word.size())
            lower = 0x3C2;
        capital = capital || lower != c;
        AppendUtf8(out, lower);
    }
    return capital;
}

std::string LooseKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                key += static_cast<char>(LowerCase(c));
            continue;
        }
        // Latin-1's capitals, U+00C0 to U+00DE, as their small letters.
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            key += static_cast<char>(c);
            key += static_cast<char>(next >= 0x80 && next <= 0xBF ? 0x80 | (LowerCase(0xC0 + (next - 0x80)) - 0xC0)
                                                                  : next);
            ++i;
            continue;
        }
        key += static_cast<char>(c);
    }
    return key;
}
