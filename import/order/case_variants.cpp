#include "case_variants.h"

#include "case_fold.h"

CCaseVariants::CCaseVariants(const CDirectionStore::CRecords& records)
{
    std::string folded;
    for (std::size_t first = 0; first < records.size();) {
        const std::size_t end = HeadwordEnd(records, first);
        const char* word = records[first].word;
        if (MayHoldCapital(word) && FoldCase(word, folded)) {
            // The small spelling is another headword, before this one or
            // after it.
            const std::size_t found = FindHeadword(records, folded.c_str());
            if (found != records.size() && found != first) {
                m_pending[found].push_back(first);
                m_deferred.insert(first);
            }
        }
        first = end;
    }
}

bool CCaseVariants::Defer(std::size_t first) const
{
    return m_deferred.count(first) != 0;
}

void CCaseVariants::TakeVariants(std::size_t first, std::vector<std::size_t>& variants)
{
    variants.clear();
    const auto found = m_pending.find(first);
    if (found == m_pending.end())
        return;
    variants.swap(found->second);
    m_pending.erase(found);
}
