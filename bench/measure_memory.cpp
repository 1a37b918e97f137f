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
#include <string>

int main(int argc, char** argv)
{
    UseHugePagesForDictionaries();
    int status = 0;
    const auto fileSize = MeasuredFileSize("measure_memory", "dictionary file", argc, argv, &status);
    if (fileSize == 0)
        return status;

    CDictionary dictionary;
    MemoryAroundStep memory;
    const auto start = std::chrono::steady_clock::now();
    if (!dictionary.LoadFile(argv[1])) {
        std::fputs("\n", stdout);
        return 1;
    }
    const auto stop = std::chrono::steady_clock::now();
    if (!memory.Finish("measure_memory"))
        return 1;

    const double fileBytes = static_cast<double>(fileSize);
    const double peakGrowth = memory.PeakGrowthBytes();
    const double residentGrowth = static_cast<double>(memory.after.rssKb - memory.before.rssKb) * 1024.0;
    const double reserved = static_cast<double>(dictionary.BytesReserved());

    std::printf("file             %s\n", argv[1]);
    std::printf("file size        %llu bytes (%.1f MiB)\n", static_cast<unsigned long long>(fileSize),
                fileBytes / 1048576.0);
    std::printf("entries          %d\n", dictionary.Count());
    std::printf("LoadFile took    %.1f ms\n", std::chrono::duration<double, std::milli>(stop - start).count());
    PrintStatus("before LoadFile", memory.before);
    PrintStatus("after LoadFile", memory.after);
    std::printf("peak growth      %.1f MiB = %.2f x file size (VmHWM after - VmRSS before)\n",
                peakGrowth / 1048576.0, peakGrowth / fileBytes);
    std::printf("resident growth  %.1f MiB = %.2f x file size (VmRSS after - VmRSS before)\n",
                residentGrowth / 1048576.0, residentGrowth / fileBytes);
    std::printf("BytesReserved    %.1f MiB = %.2f x file size\n", reserved / 1048576.0, reserved / fileBytes);
    std::printf("memory_ratio %.3f\n", peakGrowth / fileBytes);
    return 0;
}
