#include "arena.h"

#include "text_helpers.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Chunks start small, so a small dictionary stays small, and double up to
// the largest size, which is a whole number of huge pages.
const std::size_t kFirstChunkSize = 256 * 1024;
const std::size_t kLargestChunkSize = 2 * kLargeChunkAlignment;
// Nodes hold only pointers, so pointer alignment is all they need.
const std::size_t kNodeAlignment = alignof(void*);

ChunkAdvice g_chunkAdvice = nullptr;

} // namespace

void SetArenaChunkAdvice(ChunkAdvice advice)
{
    g_chunkAdvice = advice;
}

char* AllocateArenaChunk(std::size_t size)
{
    char* raw;
    if (size % kLargeChunkAlignment == 0) {
        raw = static_cast<char*>(std::aligned_alloc(kLargeChunkAlignment, size));
        CheckAllocation(raw);
        if (g_chunkAdvice)
            g_chunkAdvice(raw, size);
    } else {
        raw = static_cast<char*>(std::malloc(size));
        CheckAllocation(raw);
    }
    return raw;
}

char* AllocateTable(std::size_t size)
{
    if (size >= kLargeChunkAlignment) {
        if (size > SIZE_MAX - kLargeChunkAlignment)
            CheckAllocation(nullptr);
        size = (size + kLargeChunkAlignment - 1) / kLargeChunkAlignment * kLargeChunkAlignment;
    }
    return AllocateArenaChunk(size);
}

struct CArena::Chunk
{
    Chunk* previous;
};

CArena::CArena() : m_chunks(nullptr), m_next(nullptr), m_end(nullptr), m_reserved(0), m_chunkSize(kFirstChunkSize)
{
}

CArena::~CArena()
{
    Release();
}

void* CArena::AllocateAligned(std::size_t size)
{
    return Allocate(size, kNodeAlignment);
}

char* CArena::AllocateText(std::size_t size)
{
    return Allocate(size, 1);
}

char* CArena::Allocate(std::size_t size, std::size_t alignment)
{
    if (m_next) {
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(m_next);
        const std::size_t padding = (alignment - address % alignment) % alignment;
        if (padding <= static_cast<std::size_t>(m_end - m_next) &&
            size <= static_cast<std::size_t>(m_end - m_next) - padding) {
            char* block = m_next + padding;
            m_next = block + size;
            return block;
        }
    }
    return AllocateInNewChunk(size);
}

char* CArena::AllocateInNewChunk(std::size_t size)
{
    // The chunk header is padded so that the first block is aligned too.
    const std::size_t header = (sizeof(Chunk) + kNodeAlignment - 1) / kNodeAlignment * kNodeAlignment;
    const bool large = size > kFirstChunkSize / 4;
    std::size_t capacity = large ? size : m_chunkSize - header;
    if (capacity > SIZE_MAX - header) {
        CheckAllocation(nullptr);
    }
    // Ordinary chunks of 2 MiB and more are whole large units.
    char* raw = AllocateArenaChunk(header + capacity);
    m_reserved += header + capacity;
    if (!large && m_chunkSize < kLargestChunkSize)
        m_chunkSize *= 2;
    Chunk* chunk = reinterpret_cast<Chunk*>(raw);
    chunk->previous = m_chunks;
    m_chunks = chunk;
    char* block = raw + header;
    // A large block gets a chunk of its own; the current chunk keeps serving
    // the small ones.
    if (!large) {
        m_next = block + size;
        m_end = block + capacity;
    }
    return block;
}

void CArena::Release()
{
    while (m_chunks) {
        Chunk* previous = m_chunks->previous;
        std::free(m_chunks);
        m_chunks = previous;
    }
    m_next = nullptr;
    m_end = nullptr;
    m_reserved = 0;
    m_chunkSize = kFirstChunkSize;
}
