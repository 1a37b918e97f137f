/*
 * Finds the imported pairs in a folder and keeps the path of the last opened one in a small text
 * file beside them. Missing folders and records are ordinary cases: the lookups use error codes
 * and give empty results.
 */
#include "imported_pairs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

// The header's extern declaration makes this visible to other files; a const at namespace scope is
// otherwise local to its own.
const char kLastOpenedRecord[] = "last-opened";

std::vector<CImportedPair> FindImportedPairs(const std::string& folder)
{
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return {};
    // By name, so that a pair with both files counts once, by its NAME.cfg.
    std::map<std::string, std::string> pairs;
    // Set aside until the top level has been read, because the directory order is unspecified and
    // a NAME.cfg may come after the folder NAME.
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".cfg" && entry.is_regular_file(error))
            pairs[path.stem().string()] = fs::absolute(path, error).string();
        else if (entry.is_directory(error))
            folders.push_back(path);
    }
    for (const fs::path& pairFolder : folders) {
        const fs::path config = pairFolder / "dict.cfg";
        // try_emplace keeps an existing entry: with eng-deu.cfg and eng-deu/dict.cfg both present,
        // the first stays.
        if (fs::is_regular_file(config, error))
            pairs.try_emplace(pairFolder.filename().string(), fs::absolute(config, error).string());
    }
    std::vector<CImportedPair> found;
    for (const auto& [name, config] : pairs)
        found.push_back({name, config});
    return found;
}

std::string LastOpenedPair(const std::string& folder)
{
    if (folder.empty())
        return {};
    std::ifstream record(fs::path(folder) / kLastOpenedRecord);
    std::string line;
    // A record that cannot be opened leaves line empty, so it is treated like an empty one.
    std::getline(record, line);
    std::error_code error;
    if (line.empty() || !fs::is_regular_file(line, error))
        return {};
    return line;
}

bool RememberOpenedPair(const std::string& folder, const std::string& configPath)
{
    std::error_code error;
    // A path with a line break would not survive being read back as one line, so it is not
    // recorded.
    if (folder.empty() || !fs::is_directory(folder, error) || configPath.find('\n') != std::string::npos)
        return true;
    const fs::path record = fs::path(folder) / kLastOpenedRecord;
    {
        std::ifstream old(record);
        std::string line;
        if (std::getline(old, line) && line == configPath)
            return true;
    }
    // Written aside and renamed, so that the record is always whole.
    const fs::path written = fs::path(folder) / (std::string(kLastOpenedRecord) + ".new");
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << configPath << '\n';
        // Flushing brings out a write error, such as a full disk, while the old record is still
        // untouched.
        if (!out.flush())
            return false;
    }
    fs::rename(written, record, error);
    if (error)
        fs::remove(written, error);
    return !error;
}
