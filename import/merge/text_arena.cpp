#include "text_arena.h"

#include "large_memory.h"

#include <algorithm>

CTextArena::~CTextArena()
{
    for (const CBlock& block : m_blocks)
        FreeLarge(block.data, block.size);
}

char* CTextArena::Allocate(std::size_t size)
{
    if (size > m_left) {
        // Blocks of one huge page each, unless a text needs more.
        const std::size_t blockSize = std::max(kLargePageSize, size);
        // Listed before it is allocated, so that a block that exists is
        // always listed (freeing a null block does nothing).
        CBlock& block = m_blocks.emplace_back(CBlock{nullptr, blockSize});
        block.data = static_cast<char*>(AllocateLarge(blockSize));
        m_next = block.data;
        m_left = blockSize;
        m_reserved += blockSize;
    }
    char* result = m_next;
    m_next += size;
    m_left -= size;
    return result;
}
