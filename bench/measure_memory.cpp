// Loads one dictionary file and reports how much resident memory that took,
// compared with the file's size:
//   measure_memory <dictionary file>
// The process does nothing else, so its baseline is the program and the C++
// runtime alone. The last line is "memory_ratio <number>" for scripts.

#include "huge_pages.h"
#include "dictionary.h"
#include "memory_status.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    UseHugePagesForDictionaries();
    if (argc != 2) {
        std::fputs("usage: measure_memory <dictionary file>\n", stderr);
        return 2;
    }
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(argv[1], error);
    if (error || fileSize == 0) {
        std::fprintf(stderr, "measure_memory: cannot measure %s\n", argv[1]);
        return 1;
    }

    CDictionary dictionary;
    ResetPeak();
    const MemoryStatus before = ReadMemoryStatus();
    const auto start = std::chrono::steady_clock::now();
    if (!dictionary.LoadFile(argv[1])) {
        std::fputs("\n", stdout);
        return 1;
    }
    const auto stop = std::chrono::steady_clock::now();
    const MemoryStatus after = ReadMemoryStatus();
    if (before.rssKb < 0 || after.hwmKb < 0) {
        std::fputs("measure_memory: /proc/self/status has no VmRSS or VmHWM\n", stderr);
        return 1;
    }

    const double fileBytes = static_cast<double>(fileSize);
    const double peakGrowth = static_cast<double>(after.hwmKb - before.rssKb) * 1024.0;
    const double residentGrowth = static_cast<double>(after.rssKb - before.rssKb) * 1024.0;
    const double reserved = static_cast<double>(dictionary.BytesReserved());

    std::printf("file             %s\n", argv[1]);
    std::printf("file size        %llu bytes (%.1f MiB)\n", static_cast<unsigned long long>(fileSize),
                fileBytes / 1048576.0);
    std::printf("entries          %d\n", dictionary.Count());
    std::printf("LoadFile took    %.1f ms\n", std::chrono::duration<double, std::milli>(stop - start).count());
    PrintStatus("before LoadFile", before);
    PrintStatus("after LoadFile", after);
    std::printf("peak growth      %.1f MiB = %.2f x file size (VmHWM after - VmRSS before)\n",
                peakGrowth / 1048576.0, peakGrowth / fileBytes);
    std::printf("resident growth  %.1f MiB = %.2f x file size (VmRSS after - VmRSS before)\n",
                residentGrowth / 1048576.0, residentGrowth / fileBytes);
    std::printf("BytesReserved    %.1f MiB = %.2f x file size\n", reserved / 1048576.0, reserved / fileBytes);
    std::printf("memory_ratio %.3f\n", peakGrowth / fileBytes);
    return 0;
}
