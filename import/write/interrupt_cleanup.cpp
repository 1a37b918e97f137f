/*
 * Removes unfinished output when a signal ends the program. Paths are registered in two fixed
 * tables of atomic pointers, which the signal handler can read without a lock; it deletes the
 * files, then the folders, and lets the signal take its default effect. CSignalsHeld puts the
 * signals off while it lives.
 */
#include "interrupt_cleanup.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace {

const int kSlots = 16;
const int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<const char*> g_files[kSlots];
std::atomic<const char*> g_folders[kSlots];

// Claims the first empty slot in one atomic step, or gives -1 when all 16 are taken. Only the
// pointer is kept, so the path has to stay in memory until it is unregistered.
int Register(std::atomic<const char*>* slots, const char* path)
{
    for (int i = 0; i < kSlots; ++i) {
        const char* empty = nullptr;
        if (slots[i].compare_exchange_strong(empty, path))
            return i;
    }
    return -1;
}

void OnSignal(int signal)
{
    // Files go first, since rmdir removes only empty folders.
    for (auto& file : g_files)
        if (const char* path = file.load())
            ::unlink(path);
    // A folder goes once the folders made inside it have gone: a few passes
    // take them all, whatever their order.
    for (int pass = 0; pass < kSlots; ++pass) {
        // With "a" registered before "a/b", the first pass removes "a/b", the second "a", and the
        // third finds nothing and ends the loop.
        bool removed = false;
        for (auto& folder : g_folders)
            if (const char* path = folder.load())
                removed = ::rmdir(path) == 0 || removed;
        if (!removed)
            break;
    }
    // The signal is blocked while its handler runs, so the raised one arrives on return and ends
    // the process as that signal normally would.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void RemoveOutputOnSignals()
{
    for (const int signal : kSignals) {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        for (const int other : kSignals)
            sigaddset(&action.sa_mask, other);
        // A signal ignored at start (nohup) stays ignored.
        struct sigaction previous;
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

int RegisterTemporaryFile(const char* path)
{
    return Register(g_files, path);
}

int RegisterCreatedFolder(const char* path)
{
    return Register(g_folders, path);
}

void UnregisterTemporaryFile(int slot)
{
    // A slot of -1, from a full table, is accepted and does nothing.
    if (slot >= 0)
        g_files[slot].store(nullptr);
}

void UnregisterCreatedFolder(int slot)
{
    if (slot >= 0)
        g_folders[slot].store(nullptr);
}

CSignalsHeld::CSignalsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kSignals)
        sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &m_previous);
}

CSignalsHeld::~CSignalsHeld()
{
    // Restores the earlier mask rather than unblocking, so nested holds work. A signal that
    // arrived meanwhile is delivered once it is no longer blocked.
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}
