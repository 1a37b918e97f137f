// vordana-rc [--depfile <file.d>] <input.rc> <output.cpp>
//
// Compiles a resource script into C++. On a mistake in the script it writes
// "<file>:<line>: ..." to standard error, removes the output and exits with
// status 1, so that a build never goes on with stale tables. With --depfile
// it also writes, in make's syntax, the files the output was made from.

#include "rc_compiler.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Writes to a temporary file and renames it, so that an interrupted run
// leaves no half-written file for the next build to take as up to date.
bool WriteFile(const std::string& path, const std::string& contents)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// A path as make reads it in a rule.
std::string MakePath(const std::string& path)
{
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(path, error).lexically_normal().string();
    std::string out;
    for (const char c : error ? path : absolute) {
        if (c == ' ' || c == '#')
            out += '\\';
        if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

std::string DepfileText(const std::string& output, const std::string& input, const vordana_rc::Script& script)
{
    std::string text = MakePath(output) + ": " + MakePath(input);
    for (const std::string& dependency : script.dependencies)
        text += " \\\n  " + MakePath(dependency);
    text += '\n';
    return text;
}

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv)
{
    std::string depfile;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--depfile") {
        depfile = argv[2];
        first = 3;
    }
    if (argc - first != 2) {
        std::cerr << "usage: vordana-rc [--depfile <file.d>] <input.rc> <output.cpp>\n";
        return 2;
    }
    const std::string input = argv[first];
    const std::string output = argv[first + 1];

    try {
        const vordana_rc::Script script = vordana_rc::ParseScript(input, vordana_rc::DiskFileReader());
        const std::string cpp = vordana_rc::GenerateCpp(script, BaseName(input));
        if (!WriteFile(output, cpp))
            throw vordana_rc::CompileError("cannot write " + output);
        if (!depfile.empty() && !WriteFile(depfile, DepfileText(output, input, script)))
            throw vordana_rc::CompileError("cannot write " + depfile);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        std::remove(output.c_str());
        if (!depfile.empty())
            std::remove(depfile.c_str());
        return 1;
    }
    return 0;
}
