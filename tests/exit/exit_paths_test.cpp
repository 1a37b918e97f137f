// The window program ended by exit() while its window is open: running out
// of memory during the start-up load, and losing its X server. Either way it
// must end with status 1, not abort in the destructors exit() runs.

#include "bounded_wait.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kProgram = VORDANA_PROGRAM;

struct Launch
{
    std::string folder;
    std::vector<std::string> environment; // NAME=value, added to ours
    rlim_t addressSpaceLimit = RLIM_INFINITY;
};

// In a child about to run another program: its standard output goes to
// nothing, its standard error is added to |errorPath|. False when either
// cannot be opened.
bool SendOutputAway(const std::string& errorPath)
{
    const int null = open("/dev/null", O_WRONLY);
    const int error = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    return null >= 0 && error >= 0 && dup2(null, STDOUT_FILENO) >= 0 && dup2(error, STDERR_FILENO) >= 0;
}

// Starts the program in |launch.folder| with its standard error going to
// |errorPath|.
pid_t Start(const Launch& launch, const std::string& errorPath)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (chdir(launch.folder.c_str()) != 0)
        _exit(120);
    if (!SendOutputAway(errorPath))
        _exit(121);
    for (const std::string& variable : launch.environment)
        putenv(const_cast<char*>(variable.c_str()));
    const rlimit cap = {launch.addressSpaceLimit, launch.addressSpaceLimit};
    if (setrlimit(RLIMIT_AS, &cap) != 0)
        _exit(122);
    execl(kProgram, kProgram, static_cast<char*>(nullptr));
    _exit(123);
}

// The wait status of |pid|, which is killed if it has not ended within a
// minute.
int WaitForEnd(pid_t pid)
{
    int status = 0;
    WaitForChild(pid, &status, std::chrono::minutes(1));
    return status;
}

std::string Describe(int status)
{
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

// A dictionary of |bytes| whose store is many times its size: every line a
// new headword with forty one-letter translations.
void WriteBloatingDictionary(const std::string& path, std::size_t bytes)
{
    std::ofstream out(path, std::ios::binary);
    std::string translations;
    for (int i = 0; i < 40; ++i)
        translations += "x|";
    char word[16];
    for (std::size_t written = 0, n = 0; written < bytes; ++n) {
        const int length = std::snprintf(word, sizeof word, "%09zu:", n);
        out.write(word, length);
        out << translations << '\n';
        written += static_cast<std::size_t>(length) + translations.size() + 1;
    }
    ASSERT_TRUE(out.good());
}

TEST(ExitPaths, RunningOutOfMemoryWhileLoadingEndsWithTheMessageAndStatusOne)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit would leave";
    TempDir folder;
    // The program starts in well under 512 MiB of address space; this file
    // needs far more once loaded.
    WriteBloatingDictionary(folder.PathOf("big.txt"), 128u << 20);
    folder.Write("dict.cfg", "lang1to2 = big.txt\nlang2to1 = big.txt\n");
    Launch launch;
    launch.folder = folder.Path();
    launch.environment = {"QT_QPA_PLATFORM=offscreen"};
    launch.addressSpaceLimit = rlim_t{512} << 20;

    const pid_t pid = Start(launch, folder.PathOf("err.txt"));
    ASSERT_GT(pid, 0);
    const int status = WaitForEnd(pid);
    const std::string error = ReadFile(folder.PathOf("err.txt"));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Describe(status) << "\n" << error;
    EXPECT_NE(std::string::npos, error.find("Insufficient memory!\n")) << error;
}

// A virtual X server of our own. The display numbers are far above the ones
// desktops and xvfb-run use; Xvfb refuses a number whose sockets are taken,
// and then the next one is tried. A server counts as started once a client
// has talked to it. It never resets: by default an X server resets when its
// last client leaves, and a client connecting meanwhile is refused, which is
// what the program would meet when the check, or a poll for its window,
// leaves just before it connects.
class XServer
{
public:
    explicit XServer(std::string logPath) : m_logPath(std::move(logPath))
    {
        const int first = 1000 + static_cast<int>(getpid() % 1000);
        for (int number = first; number < first + 20 && m_display.empty(); ++number) {
            if (StartOn(number) && Answers(":" + std::to_string(number)))
                m_display = ":" + std::to_string(number);
            else
                Stop(SIGTERM);
        }
    }

    ~XServer() { Stop(SIGTERM); }

    // Empty when no server could be started; the log then says why.
    const std::string& Display() const { return m_display; }
    std::string Log() const { return ReadFile(m_logPath); }

    // Takes the server away the hard way, as a crash would.
    void Kill() { Stop(SIGKILL); }

private:
    // Starts Xvfb on |number| and waits until it takes connections there,
    // which it tells by writing the number to a pipe; gives up after 20 s
    // of silence.
    bool StartOn(int number)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return false;
        const std::string display = ":" + std::to_string(number);
        const std::string readyFd = std::to_string(ready[1]);
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            if (!SendOutputAway(m_logPath))
                _exit(126);
            execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", readyFd.c_str(), "-nolisten", "tcp", "-noreset",
                   "-screen", "0", "1024x768x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        std::string told;
        char buffer[16];
        pollfd pipeEnd = {ready[0], POLLIN, 0};
        for (ssize_t got; poll(&pipeEnd, 1, 20000) > 0 && (got = read(ready[0], buffer, sizeof buffer)) > 0;)
            told.append(buffer, static_cast<std::size_t>(got));
        close(ready[0]);
        return m_pid > 0 && told == std::to_string(number) + "\n";
    }

    static bool Answers(const std::string& display)
    {
        const std::string command = "DISPLAY=" + display + " xdpyinfo >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    void Stop(int signal)
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, signal);
        int status = 0;
        WaitForChild(m_pid, &status, std::chrono::seconds(10));
        m_pid = -1;
    }

    std::string m_logPath;
    pid_t m_pid = -1;
    std::string m_display;
};

bool WindowShown(const std::string& display)
{
    const std::string command =
        "DISPLAY=" + display + " xdotool search --onlyvisible --class '^vordana$' 2>/dev/null";
    FILE* search = popen(command.c_str(), "r");
    if (!search)
        return false;
    char line[64];
    const bool found = std::fgets(line, sizeof line, search) != nullptr;
    pclose(search);
    return found;
}

TEST(ExitPaths, LosingTheXServerEndsWithStatusOneNotAnAbort)
{
    TempDir folder;
    folder.Write("dict.cfg", "lang1to2 = en.txt\nlang2to1 = ro.txt\n");
    folder.Write("en.txt", "dog:c\xc3\xa2ine\ncat:pisic\xc4\x83\n");
    folder.Write("ro.txt", "c\xc3\xa2ine:dog\npisic\xc4\x83:cat\n");
    XServer server(folder.PathOf("xvfb.log"));
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start:\n" << server.Log();
    Launch launch;
    launch.folder = folder.Path();
    launch.environment = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + server.Display()};

    const pid_t pid = Start(launch, folder.PathOf("err.txt"));
    ASSERT_GT(pid, 0);
    int status = 0;
    bool ended = false;
    const bool shownOrEnded = WaitUntil(
        "the program's window to show",
        [&] {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            return ended || WindowShown(server.Display());
        },
        std::chrono::seconds(30), std::chrono::milliseconds(50));
    ASSERT_FALSE(ended) << "the program ended before its window showed, " << Describe(status) << "\n"
                        << ReadFile(folder.PathOf("err.txt")) << "X server's log:\n"
                        << server.Log();
    EXPECT_TRUE(shownOrEnded) << "X server's log:\n" << server.Log();
    server.Kill();
    status = WaitForEnd(pid);
    const std::string error = ReadFile(folder.PathOf("err.txt"));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Describe(status) << "\n" << error;
    EXPECT_NE(std::string::npos, error.find("X11 connection broke")) << error;
}

} // namespace
