// Reads one configuration file and reports the time and the resident memory
// that took, compared with the file's size:
//   measure_config <configuration file> > /dev/null
// The reader echoes every pair to standard output, so the figures go to
// standard error. The last line is "config_ratio <number>" for scripts.

#include "config_file.h"
#include "memory_status.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    int status = 0;
    const auto fileSize = MeasuredFileSize("measure_config", "configuration file", argc, argv, &status);
    if (fileSize == 0)
        return status;

    CConfigFile config;
    MemoryAroundStep memory;
    const auto start = std::chrono::steady_clock::now();
    if (config.ReadConfig(argv[1]) != 0)
        return 1;
    const auto read = std::chrono::steady_clock::now();
    char* value = config.Lookup("lang1to2");
    const auto lookedUp = std::chrono::steady_clock::now();
    std::free(value);
    std::fflush(stdout);
    if (!memory.Finish("measure_config"))
        return 1;

    const double fileBytes = static_cast<double>(fileSize);
    const double peakGrowth = memory.PeakGrowthBytes();
    using Milliseconds = std::chrono::duration<double, std::milli>;
    std::fprintf(stderr, "file             %s\n", argv[1]);
    std::fprintf(stderr, "file size        %.1f MiB\n", fileBytes / 1048576.0);
    std::fprintf(stderr, "ReadConfig took  %.0f ms\n", Milliseconds(read - start).count());
    std::fprintf(stderr, "a Lookup took    %.0f ms\n", Milliseconds(lookedUp - read).count());
    std::fprintf(stderr, "VmRSS before %lld kB, VmHWM after %lld kB\n", memory.before.rssKb, memory.after.hwmKb);
    std::fprintf(stderr, "peak growth      %.1f MiB = %.2f x file size\n", peakGrowth / 1048576.0,
                 peakGrowth / fileBytes);
    std::fprintf(stderr, "config_ratio %.3f\n", peakGrowth / fileBytes);
    return 0;
}
