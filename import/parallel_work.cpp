/*
 * Runs work on a thread or in place and brings its exception to whoever calls Join, and averages
 * the progress of several parts into one report.
 */
#include "parallel_work.h"

CWorker::CWorker(std::function<void()> work, bool runHere)
{
    if (runHere)
        Run(work);
    else
        m_thread = std::thread([this, work] { Run(work); });
}

CWorker::~CWorker()
{
    // Destroying a joinable thread would end the program. An error not fetched through Join is
    // dropped here.
    if (m_thread.joinable())
        m_thread.join();
}

void CWorker::Join()
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_error)
        std::rethrow_exception(m_error);
}

void CWorker::Run(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        // An exception leaving a thread's function would end the program.
        m_error = std::current_exception();
    }
}

CCombinedProgress::CCombinedProgress(const Report& report, std::string phase, std::size_t parts)
    : m_report(report), m_phase(std::move(phase)), m_shares(parts, 0.0)
{
}

std::function<void(double)> CCombinedProgress::Part(std::size_t part)
{
    if (!m_report)
        return {};
    return [this, part](double share) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shares[part] = share;
        double sum = 0;
        for (const double each : m_shares)
            sum += each;
        // With shares 1.0 and 0.5 of four parts this reports 0.375. The lock is still held, so
        // reports never overlap.
        m_report(m_phase, sum / static_cast<double>(m_shares.size()));
    };
}
