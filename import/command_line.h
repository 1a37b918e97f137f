#pragma once

#include <string>
#include <vector>

// Exit statuses of vordana-import.
const int kExitSuccess = 0;
const int kExitBadInput = 1;
const int kExitBadUsage = 2;

// Where the command line writes: the closing report and --help/--version
// to |out|, errors and progress to |err|. Progress updates in place and
// only when |errIsTerminal|.
struct CConsole
{
    std::string out;
    std::string err;
    bool errIsTerminal = false;
    // When set, every piece of text is also written to the process's
    // standard streams as soon as it is produced.
    bool echo = false;

    void Out(const std::string& text);
    void Err(const std::string& text);
};

// Runs vordana-import with |arguments| (without the program name) and
// returns the exit status.
int RunCommandLine(const std::vector<std::string>& arguments, CConsole& console);
