#include "entry_chain.h"

#include "arena.h"
#include "word_order.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A pending entry with the start of its word, so that most comparisons of
// the sort need not look at the word itself. Two halves rather than one
// 64-bit number keep the item at 12 bytes.
struct SortItem
{
    std::uint32_t prefixHigh;
    std::uint32_t prefixLow;
    ArenaRef entry;

    std::uint64_t Prefix() const { return std::uint64_t{prefixHigh} << 32 | prefixLow; }
};

SortItem MakeItem(const CPackedArena& arena, ArenaRef entry)
{
    const std::uint64_t prefix = FoldedPrefix(ResolveEntry(arena, entry)->Word());
    return {static_cast<std::uint32_t>(prefix >> 32), static_cast<std::uint32_t>(prefix), entry};
}

} // namespace

CEntryChain::CEntryChain(const CPackedArena& arena)
    : m_arena(arena), m_lowest(0), m_highest(0), m_pending(0), m_pendingCount(0)
{
}

void CEntryChain::Append(ArenaRef entry)
{
    LinkAbove(m_highest, entry);
    m_highest = entry;
}

void CEntryChain::AddPending(ArenaRef entry)
{
    ResolveEntry(m_arena, entry)->SetHigher(m_pending);
    m_pending = entry;
    ++m_pendingCount;
}

void CEntryChain::MergePending(CPositionTable& positions, int count)
{
    const CPackedArena& arena = m_arena;
    const auto less = [&arena](const SortItem& left, const SortItem& right) {
        if (left.prefixHigh != right.prefixHigh)
            return left.prefixHigh < right.prefixHigh;
        if (left.prefixLow != right.prefixLow)
            return left.prefixLow < right.prefixLow;
        return CompareWordsAfterPrefix(ResolveEntry(arena, left.entry)->Word(),
                                       ResolveEntry(arena, right.entry)->Word(), left.Prefix()) < 0;
    };
    SortItem* sorted = reinterpret_cast<SortItem*>(AllocateTable(m_pendingCount * sizeof(SortItem)));
    int sortedCount = 0;
    for (ArenaRef entry = m_pending; entry; entry = ResolveEntry(arena, entry)->Higher())
        sorted[sortedCount++] = MakeItem(arena, entry);
    std::sort(sorted, sorted + sortedCount, less);

    // An ordinary merge of two ascending lists. The chain always outlasts
    // the pending entries, since its highest entry is above all of them.
    CPositionTable::Recorder recorder = positions.Begin(count);
    ArenaRef chain = m_lowest;
    ArenaRef last = 0;
    int next = 0;
    SortItem chainItem = MakeItem(arena, chain);
    while (next < sortedCount) {
        ArenaRef taken;
        if (less(sorted[next], chainItem)) {
            taken = sorted[next++].entry;
        } else {
            taken = chain;
            chain = ResolveEntry(arena, chain)->Higher();
            if (chain)
                chainItem = MakeItem(arena, chain);
        }
        LinkAbove(last, taken);
        last = taken;
        recorder.Record(taken);
    }
    LinkAbove(last, chain);
    for (; chain; chain = ResolveEntry(arena, chain)->Higher())
        recorder.Record(chain);

    std::free(sorted);
    m_pending = 0;
    m_pendingCount = 0;
}

void CEntryChain::Clear()
{
    m_lowest = m_highest = m_pending = 0;
    m_pendingCount = 0;
}
