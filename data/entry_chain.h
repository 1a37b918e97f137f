#pragma once

#include "dict_entry.h"
#include "position_table.h"

// The entries of a store in word order: a doubly linked chain through lower
// and higher, plus the entries that arrived below its highest word and wait,
// linked through higher, for the next MergePending.
//
// Invariants: the chain is strictly ascending from Lowest() (no lower
// neighbour) to Highest() (no higher one); every pending entry sorts below
// Highest() and equals no other entry. LinkAbove is the only code that links
// two chain neighbours; AddPending the only one that links the pending list.
//
// The chain holds the entries of its store and owns none of them.
class CEntryChain
{
public:
    CEntryChain();

    CDictEntry* Lowest() const { return m_lowest; }
    CDictEntry* Highest() const { return m_highest; }
    CDictEntry* Pending() const { return m_pending; }
    bool HasPending() const { return m_pendingCount > 0; }

    // Makes |entry| the highest. REQUIRES: it sorts above Highest().
    void Append(CDictEntry* entry);

    // Puts |entry| aside until the next MergePending. REQUIRES: it sorts below
    // Highest() and equals no entry of the chain or the pending list.
    void AddPending(CDictEntry* entry);

    // Sorts the pending entries into the chain and records the whole chain,
    // |count| entries, in |positions| on the way. REQUIRES: HasPending().
    void MergePending(CPositionTable& positions, int count);

    // Forgets every entry; the chain is empty.
    void Clear();

private:
    // Links |entry| directly above |lower|, or makes it the lowest when
    // |lower| is null.
    void LinkAbove(CDictEntry* lower, CDictEntry* entry)
    {
        entry->lower = lower;
        if (lower)
            lower->higher = entry;
        else
            m_lowest = entry;
    }

    CDictEntry* m_lowest;
    CDictEntry* m_highest;
    CDictEntry* m_pending;
    int m_pendingCount;
};
