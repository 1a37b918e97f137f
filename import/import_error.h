#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Where in a file a fault lies: a line of text (counted from 1), a byte
// offset into binary data, or nowhere in particular.
struct CFilePosition
{
    enum class Kind
    {
        None,
        Line,
        Byte
    };
    Kind kind = Kind::None;
    std::uint64_t value = 0;

    static CFilePosition Line(std::uint64_t line) { return {Kind::Line, line}; }
    static CFilePosition Byte(std::uint64_t offset) { return {Kind::Byte, offset}; }
};

// A source that cannot be imported (a missing or unreadable file, a file of
// no known kind, damaged contents) or an output that cannot be written. The
// file, the position and the fault are kept apart for callers that show
// them their own way; what() joins them into the one line for standard
// error: "FILE:LINE: FAULT", "FILE: byte N: FAULT" or "FILE: FAULT".
class CImportError : public std::runtime_error
{
public:
    CImportError(const std::string& file, const std::string& fault);
    CImportError(const std::string& file, CFilePosition position, const std::string& fault);

    const std::string& File() const { return m_file; }
    CFilePosition Position() const { return m_position; }
    const std::string& Fault() const { return m_fault; }

private:
    std::string m_file;
    CFilePosition m_position;
    std::string m_fault;
};

// The request asks for something the program cannot do: a usage error.
class CUsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
