#pragma once

// vordana-rc: the resource compiler. It reads the subset of the classic
// resource-script language that the program uses and writes the tables of
// platform/resource_types.h as C++ source.
//
// The parser reads its files through a FileReader, so that tests can give it
// scripts, headers and icons as strings.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vordana_rc {

struct Control
{
    std::string className;
    std::string text;      // a string, or "#<number>" when the script gave a number
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
};

struct Dialog
{
    int id = 0;
    bool extended = false;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::string caption;
    std::string fontName;
    int fontPointSize = 0;
    std::vector<Control> controls; // in script order
};

struct StringEntry
{
    int id = 0;
    std::string text;
};

struct Icon
{
    int id = 0;
    std::string path;  // as resolved against the script's folder
    std::string bytes; // the whole .ico file
};

struct Script
{
    std::vector<Dialog> dialogs;
    std::vector<StringEntry> strings;
    std::vector<Icon> icons;
    // Every file read besides the script itself: included files and icons,
    // in the order they were first read. The build depends on them.
    std::vector<std::string> dependencies;
};

// A mistake in a script. what() is the whole message,
// "<file>:<line>: <what went wrong>".
class CompileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Puts the bytes of the file at |path| into |contents|. Returns false when the
// file cannot be read.
using FileReader = std::function<bool(const std::string& path, std::string& contents)>;

// Reads files from the disk.
FileReader DiskFileReader();

// Parses the script at |path|, read with |reader| like every file it
// includes. Throws CompileError.
Script ParseScript(const std::string& path, const FileReader& reader);

// The C++ source of the tables of |script|, with a static initialiser that
// registers them. |scriptName| only goes into the leading comment.
std::string GenerateCpp(const Script& script, const std::string& scriptName);

// The value of a constant of the platform headers (WS_VISIBLE, IDOK, ...).
// Returns false when |name| is none of them.
bool LookUpPlatformConstant(const std::string& name, std::int64_t& value);

} // namespace vordana_rc
