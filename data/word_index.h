#pragma once

#include "dict_entry.h"

#include <cstddef>
#include <cstdint>

// A hash index over the folded words of a store's entries: an open table of
// slots, each an entry and 32 bits of its word's hash, probed in turn from
// the slot those bits choose. It only speeds up finding an equal word: the
// chain and its order never depend on it, and a store without one holds the
// same. The entries carry nothing for it, so freeing it frees all it took.
//
// Invariants: the slot count is a power of two, or zero while the index is
// not built; at most three quarters of the slots are taken; every entry
// added since the last Build, and every entry of the lists that Build was
// given, is in exactly one slot, reached from its chosen slot without
// passing a free one. Place below is the only code that fills a slot.
//
// The index owns its slots; the entries belong to the store.
class CWordIndex
{
public:
    explicit CWordIndex(const CPackedArena& arena);
    ~CWordIndex();
    CWordIndex(const CWordIndex&) = delete;
    CWordIndex& operator=(const CWordIndex&) = delete;

    bool IsBuilt() const { return m_slots != nullptr; }

    // The smallest slot count worth building for |entries| entries.
    static std::size_t SlotsFor(std::size_t entries);

    // True when |entries| entries take three quarters of the slots: the next
    // Add should follow a Grow to GrownSlotCount.
    bool IsFull(std::size_t entries) const { return entries >= m_slotCount / 4 * 3; }

    // The slot count to grow to when |entries| fill the index and about
    // |expectedEntries| are due in all (0 when nothing is known): at least
    // twice the present count, towards room for the expected number but
    // never beyond room for four times the entries there are, so a file that
    // claims more than it holds cannot make the index outgrow its lines.
    std::size_t GrownSlotCount(std::size_t entries, double expectedEntries) const;

    // Indexes every entry of |chain| and of |pending| (each a list linked
    // through higher, either may be 0) in |slotCount| slots, a power of two,
    // replacing what the index held.
    void Build(std::size_t slotCount, ArenaRef chain, ArenaRef pending);

    // Moves every indexed entry into |slotCount| slots, a power of two. The
    // slots keep the hashes, so the entries are not read.
    void Grow(std::size_t slotCount);

    // Adds |entry|, whose word hashes to |hash| (HashWord). REQUIRES: built,
    // not full, and no entry with an equal word is indexed.
    void Add(ArenaRef entry, std::uint64_t hash);

    // The indexed entry whose word equals |word|, which hashes to |hash|, or
    // 0 (also when the index is not built).
    ArenaRef Find(const char* word, std::uint64_t hash) const;

    // Frees the slots; the index is not built afterwards.
    void Clear();

    std::size_t BytesReserved() const { return m_slotCount * sizeof(Slot); }

private:
    struct Slot
    {
        std::uint32_t hash;
        ArenaRef entry;
    };

    static std::uint32_t SlotHash(std::uint64_t hash) { return static_cast<std::uint32_t>(hash ^ (hash >> 32)); }
    static void Place(Slot* slots, std::size_t slotCount, Slot slot);
    // A table of |slotCount| free slots.
    static Slot* NewSlots(std::size_t slotCount);

    const CPackedArena& m_arena;
    Slot* m_slots;
    std::size_t m_slotCount;
};
