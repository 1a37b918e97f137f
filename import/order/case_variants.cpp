#include "case_variants.h"

#include "case_fold.h"

CCaseVariants::CCaseVariants(const CDirectionStore::CRecords& records)
{
    std::string folded;
    const char* previous = nullptr;
    std::size_t looked = 0;
    for (std::size_t r = 0; r < records.size(); ++r) {
        // Entries in a row share their stored headword: each spelling is
        // looked at once, each headword that may hold a capital once.
        const char* word = records[r].word;
        if (r < looked || word == previous)
            continue;
        previous = word;
        if (!MayHoldCapital(word))
            continue;
        // A record whose prefix differs from the one before starts its
        // headword; otherwise the headword's first record is looked up.
        const std::size_t first = r == 0 || records[r - 1].prefix != records[r].prefix ? r
                                                                                       : FindHeadword(records, word);
        looked = HeadwordEnd(records, first);
        if (!FoldCase(records[first].word, folded))
            continue;
        // The small spelling is another headword, before this one or after
        // it.
        const std::size_t found = FindHeadword(records, folded.c_str());
        if (found != records.size() && found != first) {
            m_pending[found].push_back(first);
            m_deferred.insert(first);
        }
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
