/*
 * Gives waits in tests an end: WaitUntil polls a condition against a WaitDeadline, whose first
 * expiry fails the running test, and WaitForChild uses that to collect a child process.
 */
#include "bounded_wait.h"

#include <gtest/gtest.h>

#include <thread>

#include <signal.h>
#include <sys/wait.h>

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
    // The condition is asked before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    while (!ready()) {
        if (deadline.Expired())
            return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

bool WaitForChild(pid_t pid, int* status, std::chrono::milliseconds limit)
{
    // With WNOHANG waitpid returns 0 while the child runs; an error also ends the wait.
    if (WaitUntil("the program to end (it is killed then)", [&] { return waitpid(pid, status, WNOHANG) != 0; }, limit))
        return true;
    kill(pid, SIGKILL);
    waitpid(pid, status, 0);
    return false;
}
