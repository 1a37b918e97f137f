#include "progress_relay.h"

namespace {

thread_local CProgressRelay* t_relay = nullptr;

} // namespace

CProgressRelay::CProgressRelay()
{
    // A file gives some twenty reports; reserved ahead, queuing one does not
    // allocate on the reading thread.
    m_waiting.reserve(64);
}

void CProgressRelay::BindToThisThread()
{
    t_relay = this;
}

void CProgressRelay::Report(int value)
{
    if (t_relay)
        t_relay->Push(value);
}

void CProgressRelay::Push(int value)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting.push_back(value);
    }
    m_changed.notify_one();
}

void CProgressRelay::Finish()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
    }
    m_changed.notify_one();
}

void CProgressRelay::Deliver(ProgressCallback callback)
{
    std::vector<int> batch;
    for (;;) {
        bool finished = false;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_finished || !m_waiting.empty(); });
            batch.swap(m_waiting);
            finished = m_finished;
        }
        // The callback may take its time (a window paints); the reader goes
        // on meanwhile.
        for (int value : batch)
            callback(value);
        batch.clear();
        if (finished)
            return;
    }
}
