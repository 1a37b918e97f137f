#include "case_variants.h"

#include "case_fold.h"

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

} // namespace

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
