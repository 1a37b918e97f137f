/*
 * Turns the arena's advice hook into a Linux madvise call whose result is ignored, and into
 * nothing elsewhere.
 */
#include "huge_pages.h"

#include "arena.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

void AdviseHugePages(void* block, std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(block, size, MADV_HUGEPAGE);
#else
    (void)block;
    (void)size;
#endif
}

void UseHugePagesForDictionaries()
{
    SetArenaChunkAdvice(AdviseHugePages);
}
