#pragma once

// The process's resident memory as the kernel reports it, for the memory
// measurements.

struct MemoryStatus
{
    long long rssKb = -1; // VmRSS
    long long hwmKb = -1; // VmHWM, the peak
};

MemoryStatus ReadMemoryStatus();

// Sets the peak back to the current resident size, so the peak read after
// a step belongs to that step. Older kernels lack this; then the peak also
// covers start-up, which only makes the figure larger.
void ResetPeak();

void PrintStatus(const char* when, const MemoryStatus& status);

// The resident memory around one step of a measuring tool: the peak is
// reset and the resident size read when the object is made, both read
// again by Finish.
class MemoryAroundStep
{
public:
    MemoryAroundStep();

    // Reads the status after the step. False, with a line on standard error
    // naming |tool|, when the kernel reports no VmRSS or VmHWM.
    bool Finish(const char* tool);

    // How far the peak rose above the resident size before the step.
    double PeakGrowthBytes() const { return static_cast<double>(after.hwmKb - before.rssKb) * 1024.0; }

    MemoryStatus before;
    MemoryStatus after;
};

// The size of the one file named on a measuring tool's command line, or 0
// when there is none to measure: then the usage or the fault is on standard
// error and |status| holds the exit status, 2 for bad usage and 1 for a
// missing or empty file.
unsigned long long MeasuredFileSize(const char* tool, const char* what, int argc, char** argv, int* status);
