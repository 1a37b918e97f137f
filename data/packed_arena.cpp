#include "packed_arena.h"

#include "arena.h"
#include "text_helpers.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

// Chunks start small, so a small dictionary stays small, and double up to
// the size of one slot, a whole number of huge pages.
const std::size_t kFirstChunkSize = 256 * 1024;

std::atomic<std::size_t> g_slotLimit{0};

} // namespace

void CPackedArena::LimitSlotsForTesting(std::size_t slots)
{
    g_slotLimit = slots < kSlotCount ? slots : 0;
}

struct CPackedArena::Chunk
{
    Chunk* previous;
};

CPackedArena::CPackedArena()
    : m_chunks(nullptr), m_base(nullptr), m_baseRef(0), m_next(nullptr), m_end(nullptr), m_usedSlots(0), m_reserved(0),
      m_full(false), m_chunkSize(kFirstChunkSize), m_slots()
{
}

CPackedArena::~CPackedArena()
{
    Release();
}

char* CPackedArena::Allocate(std::size_t size, ArenaRef* ref)
{
    if (size <= static_cast<std::size_t>(m_end - m_next)) {
        char* block = m_next;
        m_next += size;
        *ref = m_baseRef + static_cast<ArenaRef>(block - m_base);
        return block;
    }
    return AllocateInNewChunk(size, ref);
}

char* CPackedArena::AllocateInNewChunk(std::size_t size, ArenaRef* ref)
{
    // The header keeps offset 0 of the first slot, so no block is named 0.
    const std::size_t header = sizeof(Chunk);
    std::size_t chunkSize = m_chunkSize;
    if (size > chunkSize - header) {
        // A block larger than an ordinary chunk gets whole slots.
        if (size > SIZE_MAX - header - kSlotSize) {
            m_full = true;
            return nullptr;
        }
        chunkSize = (header + size + kSlotSize - 1) / kSlotSize * kSlotSize;
    }
    const std::size_t slots = (chunkSize + kSlotSize - 1) / kSlotSize;
    // Beyond the last slot no block could be named.
    const std::size_t limit = g_slotLimit ? g_slotLimit.load() : kSlotCount;
    if (slots > limit - std::min(limit, m_usedSlots)) {
        m_full = true;
        return nullptr;
    }
    char* raw = AllocateArenaChunk(chunkSize);
    m_reserved += chunkSize;
    if (m_chunkSize < kSlotSize)
        m_chunkSize *= 2;
    Chunk* chunk = reinterpret_cast<Chunk*>(raw);
    chunk->previous = m_chunks;
    m_chunks = chunk;

    const ArenaRef baseRef = static_cast<ArenaRef>(m_usedSlots << kOffsetBits);
    for (std::size_t slot = 0; slot < slots; ++slot)
        m_slots[m_usedSlots + slot] = raw + slot * kSlotSize;
    m_usedSlots += slots;

    char* block = raw + header;
    *ref = baseRef + static_cast<ArenaRef>(header);
    // The chunk with more room left serves the next blocks; the other one's
    // rest stays unused.
    char* rest = block + size;
    if (static_cast<std::size_t>(raw + chunkSize - rest) >= static_cast<std::size_t>(m_end - m_next)) {
        m_base = raw;
        m_baseRef = baseRef;
        m_next = rest;
        m_end = raw + chunkSize;
    }
    return block;
}

void CPackedArena::Release()
{
    while (m_chunks) {
        Chunk* previous = m_chunks->previous;
        std::free(m_chunks);
        m_chunks = previous;
    }
    m_base = nullptr;
    m_baseRef = 0;
    m_next = nullptr;
    m_end = nullptr;
    m_usedSlots = 0;
    m_reserved = 0;
    m_full = false;
    m_chunkSize = kFirstChunkSize;
}
