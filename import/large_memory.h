#pragma once

#include <cstddef>
#include <new>

// Memory for the import's big arrays, the records and the index lines, which
// together run to some 40 MB. Each first touch of a normal 4 KB page costs a
// page fault, and on virtual machines a fault costs 10 µs or more. Blocks of
// 2 MB and more are therefore mapped on their own, aligned to 2 MB and
// offered to the kernel for huge pages (which it may or may not use);
// smaller ones come from the heap. On the FreeDict pair this saves a tenth
// of the processor time, and giving back the index lines already passed a
// twentieth of the peak memory (docs/performance.md).

// The huge page: blocks this large or larger are mapped on their own.
inline constexpr std::size_t kLargePageSize = std::size_t(2) << 20;

// |size| bytes, never null (throws std::bad_alloc).
void* AllocateLarge(std::size_t size);

// Frees what AllocateLarge(|size|) returned.
void FreeLarge(void* block, std::size_t size) noexcept;

// Gives back to the system the whole pages among the first |done| bytes of
// a block that AllocateLarge(|size|) returned, for an array read front to
// back once. Those bytes must not be read again.
void ReleaseLargePrefix(void* block, std::size_t size, std::size_t done) noexcept;

// An allocator for std::vector that uses the above.
template <typename T>
struct CLargeAllocator
{
    using value_type = T;
    CLargeAllocator() = default;
    template <typename U>
    CLargeAllocator(const CLargeAllocator<U>&)
    {
    }
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeLarge(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const CLargeAllocator<U>&) const
    {
        return true;
    }
};
