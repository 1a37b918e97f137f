#pragma once

#include <cstddef>

// Hands out many small blocks from a few large ones and releases them all
// at once, which makes storing a million small texts a matter of bumping a
// pointer instead of a million calls to the allocator, and freeing them a
// handful of frees. The configuration reader keeps its pairs here; a
// dictionary keeps its nodes in a CPackedArena (packed_arena.h), which
// takes its chunks from AllocateArenaChunk below.
//
// Chunks grow from 256 KiB to 4 MiB; those of 2 MiB and more are whole
// multiples of kLargeChunkAlignment, aligned to it, and passed to the chunk
// advice when a program has installed one (a hint to the system, such as
// huge pages: this folder itself speaks to no system).
//
// Every large block passes CheckAllocation. Blocks handed out are never
// freed one by one; they live until Release() or the destructor.
// The alignment and size unit of large chunks: 2 MiB, a huge page on
// common systems.
const std::size_t kLargeChunkAlignment = std::size_t{2} << 20;

// Called once with each new large chunk, before it is used.
using ChunkAdvice = void (*)(void* chunk, std::size_t size);

// Sets the advice for every arena's later large chunks; null for none (the
// default).
void SetArenaChunkAdvice(ChunkAdvice advice);

// A chunk of |size| bytes for an arena, checked with CheckAllocation, to be
// freed with std::free. A chunk of whole large units is aligned to them and
// given to the chunk advice.
char* AllocateArenaChunk(std::size_t size);

// A block of |size| bytes for a large table that is filled at once,
// checked and freed alike. From one large unit on it is made of whole units
// and given the chunk advice as a chunk is, so filling it costs a fault per
// unit rather than one per page.
char* AllocateTable(std::size_t size);

class CArena
{
public:
    CArena();
    ~CArena();
    CArena(const CArena&) = delete;
    CArena& operator=(const CArena&) = delete;

    // A block of |size| bytes aligned for any node type.
    void* AllocateAligned(std::size_t size);

    // A block of |size| bytes with no alignment, for texts, which then
    // waste no padding.
    char* AllocateText(std::size_t size);

    // Frees every block handed out so far.
    void Release();

    // Bytes taken from the system, for measurements.
    std::size_t BytesReserved() const { return m_reserved; }

private:
    struct Chunk;
    char* Allocate(std::size_t size, std::size_t alignment);
    char* AllocateInNewChunk(std::size_t size);

    Chunk* m_chunks;
    char* m_next;
    char* m_end;
    std::size_t m_reserved;
    // The size of the next ordinary chunk, header included.
    std::size_t m_chunkSize;
};
