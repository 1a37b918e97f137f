/*
 * Reads resident memory figures from the text the kernel serves under /proc/self and brackets one
 * measured step with them. Making a MemoryAroundStep resets the peak and takes the first reading,
 * and Finish takes the second, so the object belongs right before the step. MeasuredFileSize is
 * the tools' argument check, and its zero tells them to stop with the status it set.
 */
#include "memory_status.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

MemoryStatus ReadMemoryStatus()
{
    MemoryStatus status;
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        // A field keeps its -1 when its line is absent or the file did not open, which Finish
        // tests for. stoll skips leading blanks and stops at the unit, so "VmRSS:   1234 kB"
        // yields 1234.
        if (line.rfind("VmRSS:", 0) == 0)
            status.rssKb = std::stoll(line.substr(6));
        else if (line.rfind("VmHWM:", 0) == 0)
            status.hwmKb = std::stoll(line.substr(6));
    }
    return status;
}

void ResetPeak()
{
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return;
    std::fputs("5", file);
    std::fclose(file);
}

void PrintStatus(const char* when, const MemoryStatus& status)
{
    std::printf("%-16s VmRSS %10lld kB   VmHWM %10lld kB\n", when, status.rssKb, status.hwmKb);
}

MemoryAroundStep::MemoryAroundStep()
{
    ResetPeak();
    before = ReadMemoryStatus();
}

bool MemoryAroundStep::Finish(const char* tool)
{
    after = ReadMemoryStatus();
    if (before.rssKb >= 0 && after.hwmKb >= 0)
        return true;
    std::fprintf(stderr, "%s: /proc/self/status has no VmRSS or VmHWM\n", tool);
    return false;
}

unsigned long long MeasuredFileSize(const char* tool, const char* what, int argc, char** argv, int* status)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <%s>\n", tool, what);
        *status = 2;
        return 0;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(argv[1], error);
    if (error || size == 0) {
        std::fprintf(stderr, "%s: cannot measure %s\n", tool, argv[1]);
        *status = 1;
        return 0;
    }
    return size;
}
