/*
 * Chooses by size alone between the heap and an anonymous mapping: below kLargePageSize a block
 * comes from malloc, from there on it is mapped. No block records which it was, so freeing or
 * releasing one needs the very size it was allocated with.
 */
#include "large_memory.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>

namespace {

std::size_t MappedSize(std::size_t size)
{
    return (size + kLargePageSize - 1) / kLargePageSize * kLargePageSize;
}

} // namespace

void* AllocateLarge(std::size_t size)
{
    if (size < kLargePageSize) {
        // malloc(0) may return null, which the next check would take for a lack of memory.
        void* block = std::malloc(size ? size : 1);
        if (!block)
            throw std::bad_alloc();
        return block;
    }
    const std::size_t mapped = MappedSize(size);
    // Map a huge page more than needed and give back the ends, so that the
    // block starts on a huge-page boundary.
    void* raw = ::mmap(nullptr, mapped + kLargePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kLargePageSize - 1) / kLargePageSize * kLargePageSize;
    if (aligned > start)
        ::munmap(raw, aligned - start);
    // A raw start at 3 MB gives an aligned start at 4 MB: 1 MB goes from the front, 1 MB from the
    // end.
    if (const std::size_t tail = start + kLargePageSize - aligned)
        ::munmap(reinterpret_cast<void*>(aligned + mapped), tail);
    void* block = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
    ::madvise(block, mapped, MADV_HUGEPAGE);
#endif
    return block;
}

void FreeLarge(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size < kLargePageSize)
        std::free(block);
    else
        ::munmap(block, MappedSize(size));
}

void ReleaseLargePrefix(void* block, std::size_t size, std::size_t done) noexcept
{
    if (!block || size < kLargePageSize)
        return;
    // Rounded down, since the rest of a partly read page is still needed: 5 MB done gives back 4
    // MB.
    if (const std::size_t whole = done / kLargePageSize * kLargePageSize)
        ::madvise(block, whole, MADV_DONTNEED);
}
