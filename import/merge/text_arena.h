#pragma once

#include <cstddef>
#include <vector>

// Many small texts that live as long as the arena: allocation is a pointer
// bump inside blocks of two megabytes (huge pages where the kernel gives
// them, see large_memory.h), and nothing is freed one by one. Blocks never
// move, so pointers into them stay valid.
class CTextArena
{
public:
    CTextArena() = default;
    ~CTextArena();
    CTextArena(const CTextArena&) = delete;
    CTextArena& operator=(const CTextArena&) = delete;

    // |size| bytes of uninitialised storage.
    char* Allocate(std::size_t size);

    // Bytes held in blocks, for measurements.
    std::size_t BytesReserved() const { return m_reserved; }

private:
    struct CBlock
    {
        char* data;
        std::size_t size;
    };
    std::vector<CBlock> m_blocks;
    char* m_next = nullptr;
    std::size_t m_left = 0;
    std::size_t m_reserved = 0;
};
