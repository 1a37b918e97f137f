#include "back_translation.h"

#include "case_fold.h"
#include "store/translation_block.h"

#include <algorithm>

namespace {

// How many lines of the other direction's entries are read for one
// translation, and how many bytes of them in all.
const std::size_t kLinesRead = 64;
const std::size_t kBytesRead = 16384;
// How many steps a byte a headword may take to be compared at each place
// it may start, before it is searched for in one pass.
const std::size_t kStepsPerByte = 4;
// How many translations a headword asks for before the answers are kept.
const std::size_t kAsksBeforeKept = 8;

} // namespace

bool CBackTranslation::HoldsHeadword(std::string_view text, std::size_t reach)
{
    const std::size_t length = m_headword.size();
    reach = std::min(text.size(), reach);
    // Compared where a word may start, which in text costs a step or two a
    // place; where the headword matches far at many places (a run of
    // digits) and that comes to more than a few steps a byte, searched in
    // one pass instead.
    std::size_t budget = kStepsPerByte * reach + length;
    for (std::size_t at = 0; at < reach && at + length <= text.size(); ++at) {
        if (FoldAscii(text[at]) != m_headword[0] || (at > 0 && IsLetterByte(text[at - 1])))
            continue;
        const std::size_t after = at + length;
        if (after < text.size() && IsLetterByte(text[after]))
            continue;
        std::size_t same = 1;
        while (same < length && FoldAscii(text[at + same]) == m_headword[same])
            ++same;
        if (same == length)
            return true;
        if (same + 1 > budget)
            return SearchHeadword(text, reach);
        budget -= same + 1;
    }
    return false;
}

bool CBackTranslation::SearchHeadword(std::string_view text, std::size_t reach)
{
    // Knuth, Morris and Pratt's search over the folded bytes: each byte of
    // the text is looked at a bounded number of times, however much of the
    // headword a place matches before it fails.
    const std::size_t length = m_headword.size();
    if (m_repeats.empty()) {
        // m_repeats[i]: the longest proper prefix of the headword's first
        // i + 1 bytes that also ends them.
        m_repeats.assign(length, 0);
        for (std::size_t i = 1, k = 0; i < length; ++i) {
            while (k > 0 && m_headword[i] != m_headword[k])
                k = m_repeats[k - 1];
            if (m_headword[i] == m_headword[k])
                ++k;
            m_repeats[i] = k;
        }
    }
    const std::size_t end = std::min(text.size(), reach + length - 1);
    std::size_t matched = 0;
    for (std::size_t i = 0; i < end; ++i) {
        // Most places do not even start like the headword; a match starts
        // within |reach|.
        if (matched == 0) {
            while (i < reach && FoldAscii(text[i]) != m_headword[0])
                ++i;
            if (i >= reach)
                break;
        }
        const char c = FoldAscii(text[i]);
        while (matched > 0 && m_headword[matched] != c)
            matched = m_repeats[matched - 1];
        if (m_headword[matched] == c)
            ++matched;
        if (matched < length)
            continue;
        const std::size_t at = i + 1 - length;
        const std::size_t after = i + 1;
        if ((at == 0 || !IsLetterByte(text[at - 1])) && (after == text.size() || !IsLetterByte(text[after])))
            return true;
        matched = m_repeats[matched - 1];
    }
    return false;
}

bool CBackTranslation::LeadsBack(std::string_view translation, std::string_view headword)
{
    if (!m_other || translation.empty() || headword.empty())
        return false;
    if (headword.size() != m_headword.size() || !FoldedAt(headword, 0, m_headword)) {
        m_headword.resize(headword.size());
        for (std::size_t i = 0; i < headword.size(); ++i)
            m_headword[i] = FoldAscii(headword[i]);
        m_repeats.clear();
        m_asks = 0;
        // A table grown for a headword of many entries is not cleared
        // again for each headword after it.
        if (m_asked.bucket_count() > 1024)
            m_asked = {};
        else if (!m_asked.empty())
            m_asked.clear();
    }
    // A headword of many entries may ask for one translation many times;
    // the answers are kept once it has asked more than a few.
    const bool keep = ++m_asks > kAsksBeforeKept;
    if (keep) {
        const auto asked = m_asked.find(translation);
        if (asked != m_asked.end())
            return asked->second;
    }
    m_word.assign(translation);
    const CDirectionStore::CRecords& records = m_other->Records();
    bool found = false;
    const std::size_t first = FindHeadword(records, m_word.c_str());
    if (first != records.size()) {
        const std::size_t end = HeadwordEnd(records, first, kLinesRead);
        std::size_t lines = 0;
        std::size_t left = kBytesRead;
        for (std::size_t r = first; r < end && !found && lines < kLinesRead && left > 0; ++r)
            for (CBlockItem item = FirstBlockItem(records[r].translations);
                 item.kind != 0 && !found && lines < kLinesRead && left > 0; item = NextBlockItem(item), ++lines) {
                if (item.kind != kTranslationLine)
                    continue;
                found = HoldsHeadword(item.text, left);
                left -= std::min(left, item.text.size());
            }
    }
    if (keep)
        m_asked.emplace(translation, found);
    return found;
}
