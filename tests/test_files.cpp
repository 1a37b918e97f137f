/*
 * Gives tests a temporary folder and byte-exact file access: TempDir makes the folder and deletes
 * it, Write and ReadFile move content in and out, and WorkingFolder adds a change of directory.
 */
#include "test_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vordana-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer itself, so m_path is set afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::PathOf(const std::string& name) const
{
    return m_path + "/" + name;
}

std::string TempDir::Write(const std::string& name, const std::string& content) const
{
    const std::string path = PathOf(name);
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return path;
}

// The old directory is read before the body changes it.
WorkingFolder::WorkingFolder() : m_previous(std::filesystem::current_path().string())
{
    std::filesystem::current_path(Path());
}

WorkingFolder::~WorkingFolder()
{
    std::error_code ignored;
    // Runs before the base destructor, so the process has left the folder when it is deleted.
    std::filesystem::current_path(m_previous, ignored);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
