/*
 * Hands out character memory by moving a pointer through large blocks, which are freed together in
 * the destructor. Single pieces cannot be given back, and pointers stay valid as long as the arena
 * lives.
 */
#include "text_arena.h"

#include "large_memory.h"

#include <algorithm>

namespace {

const std::size_t kBlockSize = std::size_t(2) << 20;

} // namespace

CTextArena::~CTextArena()
{
    for (const CBlock& block : m_blocks)
        FreeLarge(block.data, block.size);
}

char* CTextArena::Allocate(std::size_t size)
{
    // A request that does not fit opens a new block and abandons the rest of the old one. A
    // request above 2 MiB gets a block of exactly its size.
    if (size > m_left) {
        const std::size_t blockSize = std::max(kBlockSize, size);
        // Room in the vector is made first, so push_back cannot throw and lose a block that was
        // just allocated.
        m_blocks.reserve(m_blocks.size() + 1);
        m_blocks.push_back(CBlock{static_cast<char*>(AllocateLarge(blockSize)), blockSize});
        m_next = m_blocks.back().data;
        m_left = blockSize;
        m_reserved += blockSize;
    }
    char* result = m_next;
    m_next += size;
    m_left -= size;
    return result;
}
