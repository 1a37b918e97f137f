// Loads a dictionary pair the way vordana does at start, and reports how
// long it took:
//   load_pair <dict.cfg>
// Prints "load_seconds <wall> cpu_seconds <user+system> entries <n1> <n2>";
// exits 1 when the pair does not load. Used by bench/import_benchmark.sh to
// compare an import with the load of its result.

#include "huge_pages.h"
#include "dict_pair.h"
#include "dictionary.h"

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    UseHugePagesForDictionaries();
    if (argc != 2) {
        std::fputs("usage: load_pair <dict.cfg>\n", stderr);
        return 2;
    }
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    CDictPair pair;
    const int loaded = pair.Load(argv[1]);
    int counts[2] = {0, 0};
    for (int direction = 0; direction < 2; ++direction) {
        pair.SelectDirection(direction);
        if (CDictionary* dictionary = pair.GetCurrent())
            counts[direction] = dictionary->Count();
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const double cpu = CpuSeconds() - cpuBefore;
    if (!loaded) {
        std::fprintf(stderr, "load_pair: %s did not load\n", argv[1]);
        return 1;
    }
    std::printf("load_seconds %.3f cpu_seconds %.3f entries %d %d\n", wall.count(), cpu, counts[0], counts[1]);
    return 0;
}
