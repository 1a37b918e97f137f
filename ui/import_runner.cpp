/*
 * Runs a batch of imports in a forked child and turns the lines it writes into a pipe into a
 * CImportOutcome. Start forks; the child works through the dictionaries and exits, while the
 * caller takes its reports with TakeReports until that returns false, or cuts the run short with
 * Stop. Both pass whole lines to TakeLine and end in Reap, which waits for the child, puts the
 * signal handlers back and closes the pipe. The child's pid is held in m_process for the object
 * and in g_importer for the signal handler, so one run at a time is the rule for the whole
 * program.
 */
#include "import_runner.h"

#include "font_advice.h"
#include "import_error.h"
#include "importer.h"
#include "write/interrupt_cleanup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>

namespace {

const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The importing process, while one runs; the window program's handlers of
// the signals above end it and wait for it before the program ends.
std::atomic<pid_t> g_importer{-1};
struct sigaction g_previous[std::size(kStopSignals)];

void EndImporterThenSelf(int signal)
{
    const pid_t importer = g_importer.load();
    if (importer > 0) {
        ::kill(importer, SIGTERM);
        ::waitpid(importer, nullptr, 0);
    }
    // Only the arriving signal gets its earlier action back. It is blocked while its handler runs,
    // so the raise below takes effect on return, with that earlier action.
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
        if (kStopSignals[i] == signal)
            ::sigaction(signal, &g_previous[i], nullptr);
    }
    ::raise(signal);
}

void ForwardStopSignals()
{
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = EndImporterThenSelf;
        sigemptyset(&action.sa_mask);
        // Blocking all of them keeps a second stop signal from breaking into the wait for the
        // child.
        for (const int other : kStopSignals)
            sigaddset(&action.sa_mask, other);
        ::sigaction(kStopSignals[i], nullptr, &g_previous[i]);
        // A signal ignored at start (nohup) stays ignored.
        if (g_previous[i].sa_handler != SIG_IGN)
            ::sigaction(kStopSignals[i], &action, nullptr);
    }
}

void RestoreStopSignals()
{
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &g_previous[i], nullptr);
}

// One line to the window program; a line break inside becomes a space.
void Say(int pipe, char kind, std::size_t index, std::string text)
{
    // The reader splits at line breaks, so one inside the text would cut the report in two.
    std::replace(text.begin(), text.end(), '\n', ' ');
    const std::string line = std::string(1, kind) + " " + std::to_string(index) + " " + text + "\n";
    std::size_t written = 0;
    // A write may take only part of the line, so the loop goes on from what is already out. Errors
    // other than an interruption drop the rest of the report.
    while (written < line.size()) {
        const ssize_t put = ::write(pipe, line.data() + written, line.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        written += static_cast<std::size_t>(put);
    }
}

// The importing process's whole work: each dictionary in turn, reported
// line by line ("p I PERCENT" progress, "c I PATH" a pair written, "n I
// TEXT" a note on it, "f I TEXT" a failure).
[[noreturn]] void ImportInChild(const std::vector<CSystemDictionary>& dictionaries, const std::string& dataHome,
                                int pipe)
{
    // The importer reports from its threads, never two at once.
    int said = 0;
    const double count = static_cast<double>(dictionaries.size());
    for (std::size_t i = 0; i < dictionaries.size(); ++i) {
        CImportRequest request;
        request.sources = dictionaries[i].sources;
        request.dataHome = dataHome;
        request.progress = [&, i](const std::string&, double share) {
            // With four dictionaries, the second (i = 1) half done gives (1 + 0.5) * 100 / 4 =
            // 37.5, told as 37. The cap at 99 leaves 100 unsaid even when the last share reaches
            // 1.
            const int percent = std::clamp(static_cast<int>((static_cast<double>(i) + share) * 100 / count), 0, 99);
            if (percent > said) {
                said = percent;
                Say(pipe, 'p', i, std::to_string(percent));
            }
        };
        // Repeats the percentage already told, so that the reader learns of the new index before
        // any progress is made on it.
        Say(pipe, 'p', i, std::to_string(said));
        try {
            // The twin at the top of the folder is what the menu start lists
            // and records.
            const CImportResult result = RunImport(request);
            for (const CFontAdvice& font : FontsToInstallForPair(result.folder))
                Say(pipe, 'n', i, dictionaries[i].name + ": " + FontAdviceLine(font));
            Say(pipe, 'c', i, result.namedConfigPath.empty() ? result.configPath : result.namedConfigPath);
        } catch (const std::exception& error) {
            // A failure ends this dictionary only; the loop goes on with the next.
            Say(pipe, 'f', i, DescribeImportFailure(dictionaries[i].name, error));
        }
    }
    ::_exit(0);
}

} // namespace

std::string DescribeImportFailure(const std::string& name, const std::exception& error)
{
    if (dynamic_cast<const CImportError*>(&error))
        return error.what();
    if (dynamic_cast<const CUsageError*>(&error))
        return name + ": " + error.what();
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return name + ": there was not enough memory to import it; nothing of it was kept.";
    return name + ": the importer stopped on a fault of its own while reading it; nothing of it was kept. "
                  "Please report it with the dictionary's name (see the README's Contact section).";
}

CImportRunner::~CImportRunner()
{
    if (Running())
        Stop();
}

// Call it only while nothing runs: it resets the state of the last run and overwrites the pid and
// the pipe.
bool CImportRunner::Start(const std::vector<CSystemDictionary>& dictionaries, const std::string& dataHome)
{
    m_outcome = CImportOutcome();
    m_names.clear();
    for (const CSystemDictionary& dictionary : dictionaries)
        m_names.push_back(dictionary.name);
    m_current = 0;
    m_currentDone = false;
    m_percent = 0;
    m_pending.clear();
    int ends[2];
    // Close-on-exec keeps the ends out of programs started later. A stray copy of the writing end
    // would hold back the end of file that tells TakeReports the child has gone.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        m_outcome.failures.push_back("The import could not be started: " + std::string(std::strerror(errno)) + ".");
        return false;
    }
    const pid_t parent = ::getpid();
    // The handlers stand before the process does, so that no signal finds
    // it without them.
    ForwardStopSignals();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        // Ended with the window program, however that ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before the prctl call, no death signal will come; a changed parent
        // pid shows that.
        if (::getppid() != parent)
            ::_exit(1);
        // The forwarding handlers came along with the fork, but they are meant for the parent.
        for (const int signal : kStopSignals)
            ::signal(signal, SIG_DFL);
        // The signal mask is inherited too; were SIGTERM blocked in it, Stop would wait for a
        // child that never sees the signal.
        sigset_t stops;
        sigemptyset(&stops);
        for (const int signal : kStopSignals)
            sigaddset(&stops, signal);
        ::pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
        RemoveOutputOnSignals();
        ImportInChild(dictionaries, dataHome, ends[1]);
    }
    ::close(ends[1]);
    if (child < 0) {
        RestoreStopSignals();
        ::close(ends[0]);
        m_outcome.failures.push_back("The import could not be started: " + std::string(std::strerror(errno)) + ".");
        return false;
    }
    // From here Running() is true and the signal handler can find the child.
    m_process = child;
    g_importer.store(child);
    m_pipe = ends[0];
    ::fcntl(m_pipe, F_SETFL, ::fcntl(m_pipe, F_GETFL) | O_NONBLOCK);
    return true;
}

bool CImportRunner::TakeReports()
{
    if (!Running())
        return false;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_pipe, buffer, sizeof buffer);
        if (got > 0) {
            // A read can end in the middle of a line: "p 0 12\nc 0 /a" yields one report, and "c 0
            // /a" waits in m_pending for the rest.
            m_pending.append(buffer, static_cast<std::size_t>(got));
            std::size_t end;
            while ((end = m_pending.find('\n')) != std::string::npos) {
                TakeLine(m_pending.substr(0, end));
                m_pending.erase(0, end + 1);
            }
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // The pipe is empty but its writing end is still open, so the child is at work.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        // The end: the process has gone, or closed its end.
        Reap(false);
        return false;
    }
}

void CImportRunner::TakeLine(const std::string& line)
{
    // "K I TEXT"
    const std::size_t space = line.find(' ', 2);
    // In "p 0 37" the search starts at the index and finds the space after it, which leaves "37"
    // as the text. A line without that second space is ignored.
    if (line.size() < 3 || space == std::string::npos)
        return;
    const std::size_t index = std::strtoul(line.c_str() + 2, nullptr, 10);
    const std::string text = line.substr(space + 1);
    // A new index means the child has moved on, so the done mark, which Reap relies on, starts
    // afresh.
    if (index != m_current) {
        m_current = index;
        m_currentDone = false;
    }
    switch (line[0]) {
    case 'p':
        // The lower bound keeps the bar from going back: at 40, a report of 30 leaves 40.
        m_percent = std::clamp(std::atoi(text.c_str()), m_percent, 99);
        break;
    case 'c':
        m_outcome.configs.push_back(text);
        m_currentDone = true;
        break;
    case 'n':
        m_outcome.notes.push_back(text);
        break;
    case 'f':
        m_outcome.failures.push_back(text);
        m_currentDone = true;
        break;
    }
}

void CImportRunner::Stop()
{
    if (!Running())
        return;
    ::kill(m_process, SIGTERM);
    // What it said before it ended still counts: a pair it finished then is
    // whole.
    const int flags = ::fcntl(m_pipe, F_GETFL);
    ::fcntl(m_pipe, F_SETFL, flags & ~O_NONBLOCK);
    // Reads wait again now, so this loop lasts until the child's end of the pipe closes.
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(m_pipe, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        m_pending.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t end;
    while ((end = m_pending.find('\n')) != std::string::npos) {
        TakeLine(m_pending.substr(0, end));
        m_pending.erase(0, end + 1);
    }
    Reap(true);
}

void CImportRunner::Reap(bool stopped)
{
    int status = 0;
    while (::waitpid(m_process, &status, 0) < 0 && errno == EINTR) {
    }
    // Once waited for, the pid may be given to another process, which the signal handler must not
    // kill.
    g_importer.store(-1);
    RestoreStopSignals();
    ::close(m_pipe);
    m_pipe = -1;
    m_process = -1;
    m_outcome.stopped = stopped;
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // If the child dies of signal 9 after "p 1 33", the second dictionary is reported as failed.
    // One already reported by "c" or "f" is not reported again, and a stop the person asked for is
    // no failure.
    if (!stopped && !ended && !m_currentDone && m_current < m_names.size()) {
        const std::string how = WIFSIGNALED(status) ? "was ended by signal " + std::to_string(WTERMSIG(status))
                                                    : "ended with status " + std::to_string(WEXITSTATUS(status));
        m_outcome.failures.push_back(m_names[m_current] + ": the import " + how +
                                     " before it was done; nothing of it was kept.");
    }
}
