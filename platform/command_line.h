#pragma once

// The program's command line, read before Qt starts so that --help,
// --version and mistakes need no display. Qt's own options (-platform NAME,
// -style=NAME, ...) are recognised and left for Qt, which reads them again
// from the same arguments; everything else that starts with a dash is a
// mistake. At most one operand, a file name, may follow.

#include <string>

struct CommandLine
{
    enum Request
    {
        Run,      // start the program, with fileName when one was given
        Help,     // print the usage and end with status 0
        Version,  // print the version and end with status 0
        BadUsage, // print |error| and the usage to standard error, status 2
    };

    Request request = Run;
    // The one operand, as given; empty when there was none.
    std::string fileName;
    // For BadUsage: what is wrong, one line without the program's name.
    std::string error;
};

// Reads argv[1] to argv[argc - 1]. "--" ends the options; --help and
// --version win over anything after them, a mistake over anything after it.
CommandLine ParseCommandLine(int argc, const char* const* argv);
