#pragma once

#include <cstddef>
#include <cstdint>

// A block of a CPackedArena, named by 32 bits instead of a pointer's 64; 0
// names no block.
using ArenaRef = std::uint32_t;

// Hands out blocks from a few large chunks, like CArena, for a store whose
// nodes name each other: blocks are packed byte after byte, without
// alignment, and each is named by an ArenaRef that Resolve turns back into
// its address. A store of small nodes saves a third of its links' bytes that
// way and all of its padding. The last block handed out can grow in place
// (Extend), so a node and the texts that follow it make one block.
//
// A reference holds the slot of the chunk in its top bits and the offset in
// it below; a chunk larger than a slot takes several slots in a row, so the
// offset may run on into the next slot's bits. That bounds an arena at
// 4 GiB: a block beyond that is refused (Allocate gives null and the arena
// is Full) rather than ending the program, since memory has not run out.
// Running out of memory for a chunk still ends it (CheckAllocation).
//
// Blocks are never freed one by one; they live until Release() or the
// destructor. Chunks come from AllocateArenaChunk (arena.h), so large ones
// get the program's chunk advice.
class CPackedArena
{
public:
    CPackedArena();
    ~CPackedArena();
    CPackedArena(const CPackedArena&) = delete;
    CPackedArena& operator=(const CPackedArena&) = delete;

    // A block of |size| bytes, with no alignment; its reference goes to
    // |ref|. Null, and the arena Full, when no reference could name it.
    char* Allocate(std::size_t size, ArenaRef* ref);

    // Whether a block was refused since the last Release.
    bool Full() const { return m_full; }

    // For tests: bounds every arena at |slots| slots of 4 MiB (at most the
    // 1024 that make 4 GiB; 0 restores that), so that the bound is reached
    // without 4 GiB of data.
    static void LimitSlotsForTesting(std::size_t slots);

    // Grows the block that ends at |end| by |size| bytes in place. False,
    // with nothing changed, unless it is the last block handed out and its
    // chunk has the room.
    bool Extend(const char* end, std::size_t size)
    {
        if (end != m_next || size > static_cast<std::size_t>(m_end - m_next))
            return false;
        m_next += size;
        return true;
    }

    // The address of the block |ref| names. REQUIRES: |ref| came from this
    // arena since the last Release.
    char* Resolve(ArenaRef ref) const { return m_slots[ref >> kOffsetBits] + (ref & kOffsetMask); }

    // Frees every block handed out so far.
    void Release();

    // Bytes taken from the system, for measurements.
    std::size_t BytesReserved() const { return m_reserved; }

private:
    static const int kOffsetBits = 22;
    static const std::size_t kSlotSize = std::size_t{1} << kOffsetBits;
    static const ArenaRef kOffsetMask = (ArenaRef{1} << kOffsetBits) - 1;
    static const std::size_t kSlotCount = std::size_t{1} << (32 - kOffsetBits);

    struct Chunk;
    char* AllocateInNewChunk(std::size_t size, ArenaRef* ref);

    // The chunks, newest first, for Release.
    Chunk* m_chunks;
    // The current chunk's first byte and its reference; the free room in it.
    char* m_base;
    ArenaRef m_baseRef;
    char* m_next;
    char* m_end;
    std::size_t m_usedSlots;
    std::size_t m_reserved;
    bool m_full;
    // The size of the next chunk, header included, unless a block needs more.
    std::size_t m_chunkSize;
    // The address of each slot's first byte.
    char* m_slots[kSlotCount];
};
