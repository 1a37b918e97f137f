#include "case_variants.h"

#include "text_encoding.h"

namespace {

// Whether |word| may hold a capital beyond A to Z, judged from its bytes,
// so that words in small letters (German "übel", most of a Russian list)
// are rarely decoded.
bool MayHoldCapital(std::string_view word)
{
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        const auto lead = static_cast<unsigned char>(word[i]);
        const auto next = static_cast<unsigned char>(word[i + 1]);
        switch (lead) {
        case 0xC3: // Latin-1: capitals up to U+00DE
            if (next >= 0x80 && next <= 0x9E)
                return true;
            break;
        case 0xCE: // Greek capitals U+0386 to U+03AB
            if (next >= 0x86 && next <= 0xAB)
                return true;
            break;
        case 0xD0: // Cyrillic capitals U+0400 to U+042F
            if (next <= 0xAF)
                return true;
            break;
        case 0xD1: // Cyrillic pairs from U+0460
            if (next >= 0xA0)
                return true;
            break;
        case 0xC4: // Latin Extended-A and -B, Cyrillic, Armenian pairs
        case 0xC5:
        case 0xC8:
        case 0xD2:
        case 0xD3:
        case 0xD4:
        case 0xD5:
            return true;
        default:
            break;
        }
    }
    return false;
}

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

} // namespace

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

bool CCaseVariants::Defer(std::size_t first)
{
    const char* word = m_records[first].word;
    if (!MayHoldCapital(word) || !FoldCase(word, m_folded))
        return false;
    // The small spelling is another headword, after this one.
    const std::size_t found = FindHeadword(m_records, m_folded.c_str(), HeadwordEnd(m_records, first));
    if (found == m_records.size())
        return false;
    m_pending[found].push_back(first);
    return true;
}

void CCaseVariants::TakeVariants(std::size_t first, std::vector<std::size_t>& variants)
{
    variants.clear();
    if (m_pending.empty() || m_pending.begin()->first != first)
        return;
    variants.swap(m_pending.begin()->second);
    m_pending.erase(m_pending.begin());
}
