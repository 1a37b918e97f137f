/*
 * Searches three folders for dictionaries by file name and extension alone, without opening a
 * file. FindSystemDictionaries lets each kind append to one shared list and sorts it by name at
 * the end. Only dictd databases are joined into imports of two sources; StarDict and Ding files
 * become one import each.
 */
#include "system_dictionaries.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// The regular files of |folder|, sorted.
std::vector<fs::path> FilesIn(const std::string& folder)
{
    // An unset or missing folder gives an empty list. Sorting matters because a directory iterator
    // promises no order.
    std::vector<fs::path> files;
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// "freedict-eng-deu" for "freedict-deu-eng", "english-german" for
// "german-english"; empty for a name without two parts at its end.
std::string ReverseDirection(const std::string& name)
{
    const std::size_t last = name.rfind('-');
    // A leading hyphen as the only one is refused here, since last - 1 would wrap around below.
    if (last == std::string::npos || last == 0)
        return {};
    // For "freedict-deu-eng" last is 12, before is 8 and start is 9, so "deu" and "eng" change
    // places behind the untouched "freedict-". With a single hyphen start is 0 and the whole name
    // is swapped.
    const std::size_t before = name.rfind('-', last - 1);
    const std::size_t start = before == std::string::npos ? 0 : before + 1;
    const std::string from = name.substr(start, last - start);
    const std::string to = name.substr(last + 1);
    if (from.empty() || to.empty() || from == to)
        return {};
    return name.substr(0, start) + to + "-" + from;
}

void AddDictd(const std::string& folder, std::vector<CSystemDictionary>& found)
{
    std::map<std::string, std::string> indexes; // name to .index
    for (const fs::path& file : FilesIn(folder)) {
        if (file.extension() != ".index")
            continue;
        const std::string base = (file.parent_path() / file.stem()).string();
        std::error_code error;
        // An index counts only with its data beside it, compressed or plain.
        if (fs::is_regular_file(base + ".dict.dz", error) || fs::is_regular_file(base + ".dict", error))
            indexes[file.stem().string()] = file.string();
    }
    // Names already used in an import, so that the second direction of a pair is not listed again
    // when the loop reaches it.
    std::set<std::string> taken;
    for (const auto& [name, index] : indexes) {
        if (taken.count(name))
            continue;
        taken.insert(name);
        const std::string reverse = ReverseDirection(name);
        // An empty reverse finds nothing, as no database has an empty name. The map runs in name
        // order, so the alphabetically smaller direction becomes the first source.
        auto other = indexes.find(reverse);
        if (other != indexes.end() && !taken.count(reverse)) {
            taken.insert(reverse);
            found.push_back({name + " and " + reverse, {index, other->second}});
        } else {
            found.push_back({name, {index}});
        }
    }
}

void AddStarDict(const std::string& folder, std::vector<CSystemDictionary>& found)
{
    std::vector<fs::path> ifos;
    for (const fs::path& file : FilesIn(folder)) {
        if (file.extension() == ".ifo")
            ifos.push_back(file);
    }
    // Packages put each dictionary in a folder of its own, or not.
    std::error_code error;
    if (!folder.empty() && fs::is_directory(folder, error)) {
        // FilesIn returns no folders, so they are walked separately, one level down and no deeper.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (!entry.is_directory(error))
                continue;
            for (const fs::path& file : FilesIn(entry.path().string())) {
                if (file.extension() == ".ifo")
                    ifos.push_back(file);
            }
        }
    }
    for (const fs::path& ifo : ifos)
        found.push_back({ifo.stem().string(), {ifo.string()}});
}

} // namespace

CSystemDictionaryRoots CSystemDictionaryRoots::Under(const std::string& root)
{
    CSystemDictionaryRoots roots;
    // Goes through pointers to change the members themselves. The root is put before the default
    // paths, which begin with a slash: "/tmp/t" gives "/tmp/t/usr/share/dictd".
    for (std::string* folder : {&roots.dictd, &roots.stardict, &roots.ding})
        *folder = root + *folder;
    return roots;
}

std::vector<CSystemDictionary> FindSystemDictionaries(const CSystemDictionaryRoots& roots)
{
    std::vector<CSystemDictionary> found;
    AddDictd(roots.dictd, found);
    AddStarDict(roots.stardict, found);
    for (const fs::path& file : FilesIn(roots.ding))
        found.push_back({file.filename().string(), {file.string()}});
    // Stable, so equal names stay in the order found: dictd, StarDict, then Ding.
    std::stable_sort(found.begin(), found.end(),
                     [](const CSystemDictionary& a, const CSystemDictionary& b) { return a.name < b.name; });
    return found;
}
