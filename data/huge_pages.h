#pragma once

#include <cstddef>

// Page faults are costly on some machines (about 11 µs each on the
// virtual machines we measure on), and a large dictionary touches tens of
// thousands of fresh pages. Large blocks aligned to kHugePageSize can ask
// the system to back them with huge pages, one fault per 2 MiB.

const std::size_t kHugePageSize = std::size_t{2} << 20;

// Asks the system to back |block| (|size| bytes, both multiples of
// kHugePageSize) with huge pages. A hint only: does nothing where the
// system has no such thing or refuses.
void AdviseHugePages(void* block, std::size_t size);
