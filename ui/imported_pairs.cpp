#include "imported_pairs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

// The header's extern declaration makes this visible to other files; a const at namespace scope is
// otherwise local to its own.
const char kLastOpenedRecord[] = "last-opened";

namespace {

// A path longer than this is no path the system takes, so a record that
// holds no line break within this many bytes records nothing.
const std::size_t kRecordLimit = 4096;

// The importer writes a configuration of a few hundred bytes; a file many
// times larger than any it could write is no pair of its.
const std::uintmax_t kLargestPairConfig = 1024 * 1024;

// The line the record at |path| holds, read without following a link to
// it and without waiting on a pipe, and never more than kRecordLimit bytes
// of it; empty when it holds none.
std::string ReadRecordLine(const fs::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    std::string bytes;
    struct stat status;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.resize(kRecordLimit + 1);
        std::size_t used = 0;
        while (used < bytes.size()) {
            const ssize_t got = ::read(descriptor, bytes.data() + used, bytes.size() - used);
            if (got <= 0)
                break;
            used += static_cast<std::size_t>(got);
        }
        bytes.resize(used);
    }
    ::close(descriptor);
    const std::size_t end = bytes.find('\n');
    return end == std::string::npos ? std::string() : bytes.substr(0, end);
}

// Writes |line| as the whole record at |record|: into a file that did not
// exist before, made beside it (so a link planted there is never followed),
// then renamed over it, so that the record is always whole.
bool WriteRecord(const fs::path& record, const std::string& line)
{
    std::string temporary = (record.parent_path() / ("." + record.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    // mkstemp makes the file private; the record is as readable as any
    // file the person creates.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
    const std::string content = line + "\n";
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t put = ::write(descriptor, content.data() + written, content.size() - written);
        if (put <= 0)
            break;
        written += static_cast<std::size_t>(put);
    }
    const bool whole = written == content.size() && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!whole || !closed || ::rename(temporary.c_str(), record.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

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
    const std::string line = ReadRecordLine(fs::path(folder) / kLastOpenedRecord);
    std::error_code error;
    if (line.empty() || !fs::is_regular_file(line, error))
        return {};
    return line;
}

bool RememberOpenedPair(const std::string& folder, const std::string& configPath)
{
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error) || configPath.find('\n') != std::string::npos)
        return true;
    const fs::path record = fs::path(folder) / kLastOpenedRecord;
    if (ReadRecordLine(record) == configPath)
        return true;
    return WriteRecord(record, configPath);
}

bool IsPlausiblePairConfig(const std::string& configPath)
{
    std::error_code error;
    if (!fs::is_regular_file(configPath, error))
        return false;
    const std::uintmax_t size = fs::file_size(configPath, error);
    return !error && size <= kLargestPairConfig;
}
