/*
 * Starts the running executable again as a child whose standard output is a pipe, drains that
 * pipe, then collects the exit status. Draining comes before waiting because a child with more
 * output than the pipe holds would block and never exit.
 */
#include "run_self.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

bool RunSelf(const std::vector<std::string>& arguments, std::string* output)
{
    std::error_code error;
    std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error)
        return false;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::string> copies = arguments;
    copies.insert(copies.begin(), self);
    // These pointers refer to the strings in copies, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read never reports end of file. After a failed spawn no
    // writer remains, so the loop below ends at once.
    close(pipeEnds[1]);

    output->clear();
    char buffer[4096];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output->append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    if (spawned != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
