#include "entry_chain.h"

#include "text_helpers.h"
#include "word_order.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A pending entry with the start of its word, so that most comparisons of
// the sort need not look at the word itself.
struct SortItem
{
    std::uint64_t prefix;
    CDictEntry* entry;
};

bool operator<(const SortItem& left, const SortItem& right)
{
    if (left.prefix != right.prefix)
        return left.prefix < right.prefix;
    return CompareWordsAfterPrefix(left.entry->Word(), right.entry->Word(), left.prefix) < 0;
}

} // namespace

CEntryChain::CEntryChain() : m_lowest(nullptr), m_highest(nullptr), m_pending(nullptr), m_pendingCount(0)
{
}

void CEntryChain::Append(CDictEntry* entry)
{
    LinkAbove(m_highest, entry);
    m_highest = entry;
}

void CEntryChain::AddPending(CDictEntry* entry)
{
    entry->higher = m_pending;
    m_pending = entry;
    ++m_pendingCount;
}

void CEntryChain::MergePending(CPositionTable& positions, int count)
{
    SortItem* sorted = static_cast<SortItem*>(std::malloc(m_pendingCount * sizeof(SortItem)));
    CheckAllocation(sorted);
    int sortedCount = 0;
    for (CDictEntry* entry = m_pending; entry; entry = entry->higher)
        sorted[sortedCount++] = {FoldedPrefix(entry->Word()), entry};
    std::sort(sorted, sorted + sortedCount);

    // An ordinary merge of two ascending lists. The chain always outlasts
    // the pending entries, since its highest entry is above all of them.
    CPositionTable::Recorder recorder = positions.Begin(count);
    CDictEntry* chain = m_lowest;
    CDictEntry* last = nullptr;
    int next = 0;
    const std::uint64_t noPrefix = 0;
    std::uint64_t chainPrefix = FoldedPrefix(chain->Word());
    while (next < sortedCount) {
        CDictEntry* taken;
        if (sorted[next] < SortItem{chainPrefix, chain}) {
            taken = sorted[next++].entry;
        } else {
            taken = chain;
            chain = chain->higher;
            chainPrefix = chain ? FoldedPrefix(chain->Word()) : noPrefix;
        }
        LinkAbove(last, taken);
        last = taken;
        recorder.Record(taken);
    }
    LinkAbove(last, chain);
    for (; chain; chain = chain->higher)
        recorder.Record(chain);

    std::free(sorted);
    m_pending = nullptr;
    m_pendingCount = 0;
}

void CEntryChain::Clear()
{
    m_lowest = m_highest = m_pending = nullptr;
    m_pendingCount = 0;
}
