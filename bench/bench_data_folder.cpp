/*
 * Settles the folder once, at construction, and remembers whether this object made it, which is
 * what lets the destructor delete it.
 */
#include "bench_data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

BenchDataFolder::BenchDataFolder(const std::string& prefix)
{
    const char* given = std::getenv("VORDANA_BENCH_DATA");
    std::error_code error;
    if (given && *given) {
        m_path = std::filesystem::absolute(given, error);
        if (!error)
            std::filesystem::create_directories(m_path, error);
    } else {
        m_path = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
        // If the folder already exists, create_directory returns false without an error: the
        // folder is used but stays behind afterwards.
        m_temporary = std::filesystem::create_directory(m_path, error);
    }
    m_ready = !error;
    if (!m_ready)
        std::fprintf(stderr, "cannot create %s: %s\n", m_path.c_str(), error.message().c_str());
}

BenchDataFolder::~BenchDataFolder()
{
    std::error_code ignored;
    if (m_temporary)
        std::filesystem::remove_all(m_path, ignored);
}
