#pragma once

#include "dict_entry.h"
#include "position_table.h"

// The entries of a store in word order: a chain up through higher, plus the
// entries that arrived below its highest word and wait, linked through
// higher, for the next MergePending.
//
// Invariants: the chain is strictly ascending from Lowest() to Highest(),
// whose higher is 0; every pending entry sorts below Highest() and equals no
// other entry. LinkAbove is the only code that links two chain neighbours;
// AddPending the only one that links the pending list.
//
// The chain holds the entries of its store and owns none of them.
class CEntryChain
{
public:
    explicit CEntryChain(const CPackedArena& arena);

    ArenaRef Lowest() const { return m_lowest; }
    ArenaRef Highest() const { return m_highest; }
    ArenaRef Pending() const { return m_pending; }
    bool HasPending() const { return m_pendingCount > 0; }

    // Makes |entry|, whose higher is 0, the highest. REQUIRES: it sorts
    // above Highest().
    void Append(ArenaRef entry);

    // Puts |entry| aside until the next MergePending. REQUIRES: it sorts below
    // Highest() and equals no entry of the chain or the pending list.
    void AddPending(ArenaRef entry);

    // Sorts the pending entries into the chain and records the whole chain,
    // |count| entries, in |positions| on the way. REQUIRES: HasPending().
    void MergePending(CPositionTable& positions, int count);

    // Forgets every entry; the chain is empty.
    void Clear();

private:
    // Links |entry| directly above |lower|, or makes it the lowest when
    // |lower| is 0.
    void LinkAbove(ArenaRef lower, ArenaRef entry)
    {
        if (lower)
            ResolveEntry(m_arena, lower)->SetHigher(entry);
        else
            m_lowest = entry;
    }

    const CPackedArena& m_arena;
    ArenaRef m_lowest;
    ArenaRef m_highest;
    ArenaRef m_pending;
    int m_pendingCount;
};
