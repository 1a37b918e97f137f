#pragma once

#include <cstddef>

// Page faults are costly on some machines (about 11 µs each on the
// virtual machines we measure on), and a large dictionary touches tens of
// thousands of fresh pages. The dictionaries' arena hands its large chunks,
// whole huge pages aligned to one, to an advice hook; this one asks Linux to
// back them with huge pages, one fault per 2 MiB.

// Asks the system to back |block| (|size| bytes, both multiples of 2 MiB)
// with huge pages. A hint only: does nothing where the system has no such
// thing or refuses.
void AdviseHugePages(void* block, std::size_t size);

// Installs AdviseHugePages as the advice for every dictionary arena's large
// chunks. Call once at start, before the first load.
void UseHugePagesForDictionaries();
