#include "text_arena.h"

#include <algorithm>

namespace {

const std::size_t kBlockSize = 1 << 20;

} // namespace

char* CTextArena::Allocate(std::size_t size)
{
    if (size > m_left) {
        const std::size_t blockSize = std::max(kBlockSize, size);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        m_next = m_blocks.back().get();
        m_left = blockSize;
        m_reserved += blockSize;
    }
    char* result = m_next;
    m_next += size;
    m_left -= size;
    return result;
}
