#pragma once

// Where a benchmark writes the dictionaries it generates. VORDANA_BENCH_DATA,
// when set, names a folder that is kept, so the files are generated once
// and reused by later runs; otherwise a fresh folder under the system's
// temporary folder holds them for this run only.

#include <filesystem>
#include <string>

class BenchDataFolder
{
public:
    // |prefix| starts the name of the temporary folder; this process's id
    // ends it.
    explicit BenchDataFolder(const std::string& prefix);
    // Removes the temporary folder with all it holds; a named one stays.
    ~BenchDataFolder();
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

    // False, with a line on standard error, when the folder could not be
    // made.
    bool Ready() const { return m_ready; }

    // Absolute, since the benchmarks change their working folder.
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    bool m_temporary = false;
    bool m_ready = false;
};
