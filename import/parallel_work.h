#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Runs |work| on a thread of its own, or here when |runHere| is set, and
// passes on its exception when joined.
class CWorker
{
public:
    CWorker(std::function<void()> work, bool runHere);
    ~CWorker();
    CWorker(const CWorker&) = delete;
    CWorker& operator=(const CWorker&) = delete;

    // Waits for the work to end; rethrows what it threw.
    void Join();

private:
    void Run(const std::function<void()>& work);

    std::thread m_thread;
    std::exception_ptr m_error;
};

// Progress of several workers as one figure, the mean of their shares,
// passed to |report| (which may be empty) one call at a time.
class CCombinedProgress
{
public:
    using Report = std::function<void(const std::string& phase, double share)>;

    CCombinedProgress(const Report& report, std::string phase, std::size_t parts);

    // The progress callback of worker |part|; empty when |report| is.
    std::function<void(double)> Part(std::size_t part);

private:
    const Report& m_report;
    std::string m_phase;
    std::vector<double> m_shares;
    std::mutex m_mutex;
};
