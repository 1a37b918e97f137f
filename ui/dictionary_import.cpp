/*
 * Runs the imports on a worker thread while the calling thread waits and passes progress on. The
 * importer's callback raises a percentage in SharedState and wakes the caller, which copies it
 * under the lock and reports it outside. The outcome itself is not locked: the worker alone writes
 * it, and the caller reads it only after the join.
 */
#include "dictionary_import.h"

#include "import_error.h"
#include "importer.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// What the working thread tells the window thread.
struct SharedState
{
    std::mutex mutex;
    std::condition_variable changed;
    int percent = 0;
    bool finished = false;
};

CImportOutcome ImportAll(const std::vector<CSystemDictionary>& dictionaries, const std::string& dataHome,
                         SharedState& state)
{
    CImportOutcome outcome;
    const double count = static_cast<double>(dictionaries.size());
    for (std::size_t i = 0; i < dictionaries.size(); ++i) {
        CImportRequest request;
        request.sources = dictionaries[i].sources;
        request.dataHome = dataHome;
        request.progress = [&state, i, count](const std::string&, double share) {
            // Each dictionary has an equal part of the whole: halfway through the second of two,
            // (1 + 0.5) * 100 / 2 gives 75. The cap of 99 keeps 100 for the end, since that value
            // closes the progress window.
            const int percent = std::clamp(static_cast<int>((static_cast<double>(i) + share) * 100 / count), 0, 99);
            std::lock_guard<std::mutex> lock(state.mutex);
            // Reports that are late or repeat a percentage are dropped, so the bar never moves
            // back.
            if (percent > state.percent) {
                state.percent = percent;
                state.changed.notify_one();
            }
        };
        // Caught inside the loop, so one failed import does not stop those after it.
        try {
            // The twin at the top of the folder is what the menu start lists and records.
            const CImportResult result = RunImport(request);
            outcome.configs.push_back(result.namedConfigPath.empty() ? result.configPath : result.namedConfigPath);
        } catch (const CImportError& error) {
            outcome.failures.push_back(error.what());
        } catch (const CUsageError& error) {
            outcome.failures.push_back(dictionaries[i].name + ": " + error.what());
        } catch (const std::exception& error) {
            outcome.failures.push_back(dictionaries[i].name + ": " + error.what());
        }
    }
    return outcome;
}

} // namespace

CImportOutcome ImportWithProgress(const std::vector<CSystemDictionary>& dictionaries, const std::string& dataHome,
                                  void (*progress)(int percent))
{
    SharedState state;
    CImportOutcome outcome;
    std::thread worker([&] {
        outcome = ImportAll(dictionaries, dataHome, state);
        std::lock_guard<std::mutex> lock(state.mutex);
        state.finished = true;
        state.changed.notify_one();
    });
    // Differs from the starting percentage 0, so the first pass reports at once and the window
    // opens before any work is measured.
    int shown = -1;
    for (;;) {
        std::unique_lock<std::mutex> lock(state.mutex);
        state.changed.wait(lock, [&] { return state.finished || state.percent != shown; });
        const bool finished = state.finished;
        const int percent = state.percent;
        // Released before the callback, so that drawing the window does not hold up the importing
        // threads.
        lock.unlock();
        if (percent != shown) {
            shown = percent;
            progress(percent);
        }
        // Read under the same lock as percent, so the last percentage has been shown before the
        // loop ends.
        if (finished)
            break;
    }
    worker.join();
    progress(100);
    return outcome;
}
