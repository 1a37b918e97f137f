#include "huge_pages.h"

// The one place the data layer speaks to the system directly, and only to
// give a hint.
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
