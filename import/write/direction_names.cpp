/*
 * Makes, recognises and clears away the file names of a pair's directions. DirectionFilePath and
 * IsDirectionName have to agree on the pattern, since files written under a name the test does not
 * know would never be found for removal. Both clean-up functions list a folder through
 * RegularFiles, which leaves out symbolic links and folders.
 */
#include "direction_names.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kStems[2] = {"lang1to2", "lang2to1"};

// Empty text is no number, so "lang1to2..txt" is not taken for a direction file.
bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether |name| is a direction file's: "lang1to2.txt" or "lang1to2.7.txt".
bool IsDirectionName(std::string_view name)
{
    for (const char* stem : kStems) {
        if (!name.starts_with(stem) || !name.ends_with(".txt"))
            continue;
        // The stem holds no dot and so cannot overlap ".txt": at least the 4 characters dropped
        // next are there. "lang1to2.7.txt" leaves ".7".
        std::string_view middle = name.substr(std::string_view(stem).size());
        middle.remove_suffix(4);
        if (middle.empty() || (middle.front() == '.' && IsDigits(middle.substr(1))))
            return true;
    }
    return false;
}

// Whether |name| is one of the hidden names mkstemp gives the temporary
// and second names of |file|: ".FILE.XXXXXX" or ".FILE.old.XXXXXX".
bool IsHiddenNameOf(std::string_view name, std::string_view file)
{
    // The 8 are the leading dot, the dot after the file's name and the six characters mkstemp
    // fills in.
    if (name.size() < file.size() + 8 || name.front() != '.' || name.substr(1, file.size()) != file)
        return false;
    std::string_view rest = name.substr(1 + file.size());
    // Dropping 4 of the 5 characters keeps the second dot, so that both forms end in the same
    // ".XXXXXX" for the test below.
    if (rest.starts_with(".old."))
        rest.remove_prefix(4);
    return rest.size() == 7 && rest.front() == '.' && std::all_of(rest.begin() + 1, rest.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

bool Exists(const std::string& path)
{
    struct stat status;
    // lstat does not follow links, so a symbolic link that leads nowhere still counts as a name in
    // use.
    return ::lstat(path.c_str(), &status) == 0;
}

// The regular files of |folder| whose names pass |test|.
template <typename Test>
std::vector<std::string> RegularFiles(const std::string& folder, Test test)
{
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // is_regular_file follows a link to its target, hence the separate test for links. A
        // folder that cannot be opened gives an empty list.
        if (test(name) && entry.is_regular_file(error) && !entry.is_symlink(error))
            found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

std::string DirectionFilePath(const std::string& folder, int direction, int generation)
{
    return folder + "/" + kStems[direction] + (generation == 0 ? "" : "." + std::to_string(generation)) + ".txt";
}

// One file is enough to rule out a generation: with lang1to2.txt and lang2to1.1.txt there, two
// languages get generation 2. With |oneLanguage| only direction 0 is looked at, so the answer
// would be 1.
int FreeGeneration(const std::string& folder, bool oneLanguage)
{
    for (int generation = 0;; ++generation)
        if (!Exists(DirectionFilePath(folder, 0, generation)) &&
            (oneLanguage || !Exists(DirectionFilePath(folder, 1, generation))))
            return generation;
}

std::vector<std::string> OtherDirectionFiles(const std::string& folder, const std::vector<std::string>& kept)
{
    std::vector<std::string> others = RegularFiles(folder,
                                                   [](const std::string& name) { return IsDirectionName(name); });
    // Paths are compared as text, so an entry of |kept| spares its file only when spelled just as
    // the folder's listing gives it.
    std::erase_if(others,
                  [&](const std::string& path) { return std::find(kept.begin(), kept.end(), path) != kept.end(); });
    return others;
}

void RemoveLeftTemporaries(const std::string& folder, const std::string& configuration)
{
    const auto ours = [](const std::string& name) {
        if (IsHiddenNameOf(name, "dict.cfg"))
            return true;
        // A direction file's hidden name holds the file's own name.
        const std::size_t end = name.rfind(".txt.");
        // In ".lang1to2.txt.old.AbC123" |end| is 9, and the 12 characters from index 1 are
        // "lang1to2.txt". That name must be a direction file's before the rest is checked against
        // it.
        return end != std::string::npos && name.front() == '.' && IsDirectionName(name.substr(1, end + 3)) &&
               IsHiddenNameOf(name, name.substr(1, end + 3));
    };
    // The list is complete before the first file goes, so nothing is removed from a folder still
    // being read. A failed unlink is passed over.
    for (const std::string& path : RegularFiles(folder, ours))
        ::unlink(path.c_str());
    if (configuration.empty())
        return;
    const std::filesystem::path named(configuration);
    const std::string file = named.filename().string();
    for (const std::string& path : RegularFiles(named.parent_path().string(),
                                                [&](const std::string& name) { return IsHiddenNameOf(name, file); }))
        ::unlink(path.c_str());
}
