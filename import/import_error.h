#pragma once

#include <stdexcept>
#include <string>

// A source that cannot be imported: a missing or unreadable file, a file of
// no known kind, or damaged contents. The message is one line that names
// the file and the fault, ready for standard error.
class CImportError : public std::runtime_error
{
public:
    CImportError(const std::string& file, const std::string& fault)
        : std::runtime_error(file + ": " + fault)
    {
    }
};

// The command line asks for something the program cannot do.
class CUsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
