/*
 * Keeps a sparse array of arena references into a linked chain, so lookups by position or by word
 * start near their target and finish by following Higher(). Begin sizes the array and its Recorder
 * fills it in chain order; AddSlot extends it later. Both lookups read the slots without checking
 * that the table is current.
 */
#include "position_table.h"

#include "text_helpers.h"
#include "word_order.h"

#include <cstdlib>

CPositionTable::CPositionTable(const CPackedArena& arena)
    : m_arena(arena), m_slots(nullptr), m_slotCount(0), m_capacity(0), m_recorded(0), m_current(true)
{
}

CPositionTable::~CPositionTable()
{
    Clear();
}

CPositionTable::Recorder CPositionTable::Begin(int count)
{
    Clear();
    // Rounds up, so a last partial stride gets a slot too: 17 entries need 2 slots, 0 need none.
    m_slotCount = static_cast<std::size_t>((count + kStride - 1) / kStride);
    if (m_slotCount > 0) {
        m_slots = static_cast<ArenaRef*>(std::malloc(m_slotCount * sizeof(ArenaRef)));
        CheckAllocation(m_slots);
    }
    m_capacity = m_slotCount;
    m_recorded = count;
    m_current = true;
    return Recorder(m_slots);
}

void CPositionTable::AddSlot(ArenaRef entry)
{
    // Begin leaves no spare room, so the first slot added after it reallocates.
    if (m_slotCount == m_capacity) {
        const std::size_t capacity = m_capacity < 1024 ? 1024 : m_capacity * 2;
        auto* slots = static_cast<ArenaRef*>(std::realloc(m_slots, capacity * sizeof(ArenaRef)));
        CheckAllocation(slots);
        m_slots = slots;
        m_capacity = capacity;
    }
    m_slots[m_slotCount++] = entry;
}

void CPositionTable::Rebuild(ArenaRef lowest, int count)
{
    // The count must match the chain's length, because Record writes slots without a bound check.
    Recorder recorder = Begin(count);
    for (ArenaRef entry = lowest; entry; entry = ResolveEntry(m_arena, entry)->Higher())
        recorder.Record(entry);
}

ArenaRef CPositionTable::Find(int position) const
{
    // Position 37 starts at slot 2, which is position 32, and takes 5 steps up.
    ArenaRef entry = m_slots[position / kStride];
    for (int step = position % kStride; step > 0; --step)
        entry = ResolveEntry(m_arena, entry)->Higher();
    return entry;
}

ArenaRef CPositionTable::FindLower(const CDictEntry* entry) const
{
    // The slots [0, below) hold words below the entry's, the rest do not.
    std::size_t below = 0;
    std::size_t notBelow = m_slotCount;
    while (below < notBelow) {
        const std::size_t middle = below + (notBelow - below) / 2;
        if (CompareWords(ResolveEntry(m_arena, m_slots[middle])->Word(), entry->Word()) < 0)
            below = middle + 1;
        else
            notBelow = middle;
    }
    if (below == 0)
        return 0;
    // For an entry at position 32, slots 0 and 1 sort below it, so the walk runs from position 16
    // to 31.
    ArenaRef lower = m_slots[below - 1];
    for (;;) {
        const ArenaRef higher = ResolveEntry(m_arena, lower)->Higher();
        if (!higher || ResolveEntry(m_arena, higher) == entry)
            return lower;
        lower = higher;
    }
}

void CPositionTable::Clear()
{
    std::free(m_slots);
    m_slots = nullptr;
    m_slotCount = 0;
    m_capacity = 0;
    m_recorded = 0;
    m_current = false;
}
