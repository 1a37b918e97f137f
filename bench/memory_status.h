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
