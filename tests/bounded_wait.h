#pragma once

// Waits in tests have a limit: what never happens fails the running test
// with a message naming what was awaited, instead of hanging the suite
// until ctest kills it without a word.

#include <chrono>
#include <functional>
#include <string>

#include <sys/types.h>

// Long enough for a window of ours to show on a loaded machine under the
// sanitizers, short enough to fail well inside ctest's own time-outs.
inline constexpr std::chrono::milliseconds kWaitLimit = std::chrono::seconds(20);

// The end of one wait.
class WaitDeadline
{
public:
    explicit WaitDeadline(std::string what, std::chrono::milliseconds limit = kWaitLimit);

    // True once the limit has passed. The first time, the running test
    // fails with "gave up after N ms waiting for <what>".
    bool Expired();

private:
    std::string m_what;
    std::chrono::milliseconds m_limit;
    std::chrono::steady_clock::time_point m_end;
    bool m_reported = false;
};

// Asks |ready| every |interval| until it answers true (returns true) or
// the limit passes (the test fails naming |what|; returns false).
bool WaitUntil(const std::string& what, const std::function<bool()>& ready, std::chrono::milliseconds limit = kWaitLimit,
               std::chrono::milliseconds interval = std::chrono::milliseconds(20));

// Waits for the child process |pid| to end, and puts its wait status in
// |status|. Returns false when it had not ended within |limit|: then the
// test fails, and the child is killed and reaped, so a hung program fails
// the test instead of hanging it.
bool WaitForChild(pid_t pid, int* status, std::chrono::milliseconds limit);
