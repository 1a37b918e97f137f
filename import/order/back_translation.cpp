#include "back_translation.h"

#include "case_fold.h"
#include "store/translation_block.h"

namespace {

// Whether |word| stands in |text| with no letter just before or after it.
bool HoldsWord(std::string_view text, std::string_view word)
{
    if (word.empty())
        return false;
    const char first = FoldAscii(word[0]);
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        if (FoldAscii(text[at]) != first || (at > 0 && IsLetterByte(text[at - 1])))
            continue;
        const std::size_t after = at + word.size();
        if (after < text.size() && IsLetterByte(text[after]))
            continue;
        if (FoldedAt(text, at, word))
            return true;
    }
    return false;
}

} // namespace

bool CBackTranslation::LeadsBack(std::string_view translation, std::string_view headword)
{
    if (!m_other || translation.empty())
        return false;
    m_word.assign(translation);
    const CDirectionStore::CRecords& records = m_other->Records();
    const std::size_t first = FindHeadword(records, m_word.c_str());
    if (first == records.size())
        return false;
    const std::size_t end = HeadwordEnd(records, first);
    for (std::size_t r = first; r < end; ++r)
        for (CBlockItem item = FirstBlockItem(records[r].translations); item.kind != 0; item = NextBlockItem(item))
            if (item.kind == kTranslationLine && HoldsWord(item.text, headword))
                return true;
    return false;
}
