#include "memory_status.h"

#include <cstdio>
#include <fstream>
#include <string>

MemoryStatus ReadMemoryStatus()
{
    MemoryStatus status;
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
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
