#include "interrupt_cleanup.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

namespace {

const int kSlots = 16;
const int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<const char*> g_files[kSlots];
std::atomic<const char*> g_folders[kSlots];
// How many folders each of g_folders ends, itself included, and whether
// the slot is taken.
std::atomic<int> g_levels[kSlots];
std::atomic<bool> g_foldersTaken[kSlots];

// Files and folders being made and registered on some thread, and whether
// a handler has begun.
std::atomic<int> g_making{0};
std::atomic<bool> g_ending{false};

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

// Removes the folders of slot |slot|, the deepest first, as far as they
// are empty; true when one went. A folder gone already counts as removed,
// so that its parents are tried.
bool RemoveFolders(int slot)
{
    // Only what is safe in a signal handler: no allocation, no library
    // call but rmdir. No folder mkdir made has a longer path.
    static char path[PATH_MAX];
    const char* deepest = g_folders[slot].load();
    if (!deepest)
        return false;
    std::size_t length = 0;
    while (deepest[length] != '\0' && length + 1 < sizeof path) {
        path[length] = deepest[length];
        ++length;
    }
    if (deepest[length] != '\0')
        return false;
    path[length] = '\0';
    bool removed = false;
    for (int level = g_levels[slot].load(); level > 0 && length > 0; --level) {
        if (::rmdir(path) == 0)
            removed = true;
        else if (errno != ENOENT)
            break;
        while (length > 0 && path[length - 1] != '/')
            --length;
        while (length > 1 && path[length - 1] == '/')
            --length;
        path[length] = '\0';
    }
    return removed;
}

// Waits, a bounded while, for what other threads are making to be
// registered.
void AwaitMaking()
{
    g_ending.store(true);
    const struct timespec step = {0, 1000000};
    for (int waited = 0; g_making.load() > 0 && waited < 5000; ++waited)
        ::nanosleep(&step, nullptr);
}

void OnSignal(int signal)
{
    const int error = errno;
    AwaitMaking();
    for (auto& file : g_files)
        if (const char* path = file.load())
            ::unlink(path);
    // A folder goes once the folders made inside it have gone: a few passes
    // take them all, whatever their order.
    for (int pass = 0; pass < kSlots; ++pass) {
        bool removed = false;
        for (int slot = 0; slot < kSlots; ++slot)
            removed = RemoveFolders(slot) || removed;
        if (!removed)
            break;
    }
    errno = error;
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

int RegisterCreatedFolders(const char* deepest, int levels)
{
    // The slot is taken first, so that its count is there before the
    // handler can see its path.
    for (int i = 0; i < kSlots; ++i) {
        bool free = false;
        if (g_foldersTaken[i].compare_exchange_strong(free, true)) {
            g_levels[i].store(levels);
            g_folders[i].store(deepest);
            return i;
        }
    }
    return -1;
}

void UnregisterTemporaryFile(int slot)
{
    // A slot of -1, from a full table, is accepted and does nothing.
    if (slot >= 0)
        g_files[slot].store(nullptr);
}

void UnregisterCreatedFolders(int slot)
{
    if (slot >= 0) {
        g_folders[slot].store(nullptr);
        g_foldersTaken[slot].store(false);
    }
}

CMakingOutput::CMakingOutput()
{
    g_making.fetch_add(1);
    if (g_ending.load()) {
        // A handler is removing what was made, and the process ends with
        // it: make nothing more.
        g_making.fetch_sub(1);
        for (;;)
            ::pause();
    }
}

CMakingOutput::~CMakingOutput()
{
    g_making.fetch_sub(1);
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
