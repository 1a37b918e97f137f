#pragma once

// The program's command line, read before Qt starts so that --help,
// --version and mistakes need no display. Qt's own options (-platform NAME,
// -style=NAME, ...) are recognised and handed to Qt, alone: Qt reads every
// argument it is given as a possible option, "--" and the file name
// included. The program may name flags of its own; everything else that
// starts with a dash is a mistake. At most one operand, a file name, may
// follow.

#include <string>
#include <string_view>
#include <vector>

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
    // Qt's options with their values, as given and in their order: all that
    // Qt is to see after the program's name.
    std::vector<std::string> qtArguments;
    // The program's own flags that were given, as written in |flags|.
    std::vector<std::string> flags;
};

// Reads argv[1] to argv[argc - 1]. |flags| are the program's own options
// ("--name", without a value). "--" ends the options; --help and --version
// win over anything after them, a mistake over anything after it.
CommandLine ParseCommandLine(int argc, const char* const* argv, const std::vector<std::string_view>& flags = {});
