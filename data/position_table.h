#pragma once

#include "dict_entry.h"

#include <cstddef>

// Every kStride-th entry of a store's chain, so that the entry at any
// position is at most kStride - 1 steps up from a slot, and the entry below
// any entry is found by its word in a binary search over the slots.
//
// Invariants, while current: slot i holds the entry at position
// i * kStride of the chain the table was recorded from. A change to the chain
// makes the table stale (MarkStale) until it is recorded again, except an
// entry added at the top of the chain, which Append records on the way, so
// that a store filled in order never walks its chain again. Recorder and
// Append are the only code that writes a slot. A new table is current for
// an empty chain.
//
// The table owns its slots; the entries belong to the store.
class CPositionTable
{
public:
    static const int kStride = 16;

    explicit CPositionTable(const CPackedArena& arena);
    ~CPositionTable();
    CPositionTable(const CPositionTable&) = delete;
    CPositionTable& operator=(const CPositionTable&) = delete;

    // Takes the entries of a chain in ascending order, one Record each.
    // Kept apart from the table so the position lives in a register while a
    // merge walks a million entries.
    class Recorder
    {
    public:
        void Record(ArenaRef entry)
        {
            if (m_position % kStride == 0)
                m_slots[m_position / kStride] = entry;
            ++m_position;
        }

    private:
        friend class CPositionTable;
        explicit Recorder(ArenaRef* slots) : m_slots(slots), m_position(0) {}

        ArenaRef* m_slots;
        int m_position;
    };

    // Replaces the table with one for |count| entries and marks it current.
    // REQUIRES: all |count| entries are recorded, in ascending order, before
    // the next Find.
    Recorder Begin(int count);

    // Records the chain that starts at |lowest| and holds |count| entries.
    void Rebuild(ArenaRef lowest, int count);

    bool IsCurrent() const { return m_current; }
    void MarkStale() { m_current = false; }

    // Records |entry| as the entry at |position|, added at the top of the
    // chain. Unless the table is current for exactly |position| entries, it
    // becomes stale instead.
    void Append(ArenaRef entry, int position)
    {
        if (!m_current || position != m_recorded) {
            m_current = false;
            return;
        }
        if (position % kStride == 0)
            AddSlot(entry);
        ++m_recorded;
    }

    // The entry at |position|. REQUIRES: current, and 0 <= |position| < the
    // count given to Begin.
    ArenaRef Find(int position) const;

    // The entry directly below |entry| in the chain, 0 for the lowest.
    // REQUIRES: current, and |entry| is in the chain.
    ArenaRef FindLower(const CDictEntry* entry) const;

    // Frees the slots; the table is stale afterwards.
    void Clear();

    std::size_t BytesReserved() const { return m_capacity * sizeof(ArenaRef); }

private:
    void AddSlot(ArenaRef entry);

    const CPackedArena& m_arena;
    ArenaRef* m_slots;
    std::size_t m_slotCount;
    std::size_t m_capacity;
    // The entries the slots stand for.
    int m_recorded;
    bool m_current;
};
