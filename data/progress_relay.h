#pragma once

#include "progress_callback.h"

#include <condition_variable>
#include <mutex>
#include <vector>

// Carries the progress reports of a file read on one thread to another
// thread, in their order, so that a callback which must run on the thread
// that owns the window still sees every report.
//
// The reading thread calls BindToThisThread, reads with Report as its
// dictionary's progress callback, then calls Finish. The other thread calls
// Deliver, which hands on the reports as they arrive and returns after the
// last one.
class CProgressRelay
{
public:
    CProgressRelay();
    CProgressRelay(const CProgressRelay&) = delete;
    CProgressRelay& operator=(const CProgressRelay&) = delete;

    // Makes Report, called on this thread, go to this relay.
    void BindToThisThread();

    // A ProgressCallback for the reading thread.
    static void Report(int value);

    // No more reports will come.
    void Finish();

    // Passes every report to |callback| on the calling thread until Finish.
    void Deliver(ProgressCallback callback);

private:
    void Push(int value);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<int> m_waiting;
    bool m_finished = false;
};
