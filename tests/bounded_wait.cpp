#include "bounded_wait.h"

#include <gtest/gtest.h>

#include <thread>

WaitDeadline::WaitDeadline(std::string what, std::chrono::milliseconds limit)
    : m_what(std::move(what)), m_limit(limit), m_end(std::chrono::steady_clock::now() + limit)
{
}

bool WaitDeadline::Expired()
{
    if (std::chrono::steady_clock::now() < m_end)
        return false;
    if (!m_reported)
        ADD_FAILURE() << "gave up after " << m_limit.count() << " ms waiting for " << m_what;
    m_reported = true;
    return true;
}

bool WaitUntil(const std::string& what, const std::function<bool()>& ready, std::chrono::milliseconds limit,
               std::chrono::milliseconds interval)
{
    WaitDeadline deadline(what, limit);
    while (!ready()) {
        if (deadline.Expired())
            return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}
