/*
 * Maps a name from the command line to a dictionary kind and its files, looking at contents only
 * when no file name matches. The order of the tests is the order of preference: a file given with
 * its extension, then the name with .ifo or .index added, then a bare name in the dictd folder,
 * and last the first bytes of the file itself. ResolveSource ends in either a filled CSourceSpec
 * or a CImportError.
 */
#include "source_kind.h"

#include "file_input.h"
#include "import_error.h"
#include "text_pieces.h"
#include "text_sources.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Only the length of |suffix| is used, so the caller must already know that |text| ends in it.
std::string WithoutSuffix(const std::string& text, const char* suffix)
{
    return text.substr(0, text.size() - std::strlen(suffix));
}

// A dictd database with index |index|, if its data file is there too.
CSourceSpec Dictd(const std::string& argument, const std::string& index)
{
    const std::string base = WithoutSuffix(index, ".index");
    // The compressed file is tried first and wins when both are present.
    for (const char* suffix : {".dict.dz", ".dict"}) {
        if (IsRegularFile(base + suffix))
            return CSourceSpec{CSourceKind::Dictd, index, base + suffix, argument};
    }
    throw CImportError(index, "dictd index without its data file " + base + ".dict.dz or " + base + ".dict");
}

std::string FileHead(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw CImportError(path, std::strerror(errno));
    // The buffer starts at 64 KiB and is then cut to the bytes fread() delivered, so no padding
    // zeros are left to be mistaken for binary data.
    std::string head(1 << 16, '\0');
    head.resize(std::fread(head.data(), 1, head.size(), file));
    std::fclose(file);
    return head;
}

} // namespace

CSourceSpec ResolveSource(const std::string& argument, const std::string& dictdFolder)
{
    if (argument.empty())
        throw CImportError("\"\"", "an empty name is no dictionary");
    if (EndsWith(argument, ".ifo") && IsRegularFile(argument))
        return CSourceSpec{CSourceKind::StarDict, argument, "", argument};
    if (EndsWith(argument, ".index") && IsRegularFile(argument))
        return Dictd(argument, argument);
    for (const char* suffix : {".dict.dz", ".dict"}) {
        if (EndsWith(argument, suffix) && IsRegularFile(argument)) {
            const std::string base = WithoutSuffix(argument, suffix);
            // StarDict goes first: given x.dict with both x.ifo and x.index beside it, the result
            // is x.ifo.
            if (IsRegularFile(base + ".ifo"))
                return CSourceSpec{CSourceKind::StarDict, base + ".ifo", "", argument};
            if (IsRegularFile(base + ".index"))
                return Dictd(argument, base + ".index");
            throw CImportError(argument, "dictionary data without a dictd .index or StarDict .ifo file beside it");
        }
    }
    if (IsRegularFile(argument + ".ifo"))
        return CSourceSpec{CSourceKind::StarDict, argument + ".ifo", "", argument};
    if (IsRegularFile(argument + ".index"))
        return Dictd(argument, argument + ".index");
    // A slash marks the argument as a path, so only names without one are looked up in the dictd
    // folder.
    if (argument.find('/') == std::string::npos && IsRegularFile(dictdFolder + "/" + argument + ".index"))
        return Dictd(argument, dictdFolder + "/" + argument + ".index");

    struct stat status;
    if (::stat(argument.c_str(), &status) != 0) {
        if (argument.find('/') == std::string::npos)
            throw CImportError(argument, "no such file, and no dictd database of that name in " + dictdFolder);
        throw CImportError(argument, "no such file");
    }
    if (S_ISDIR(status.st_mode))
        throw CImportError(argument, "is a folder, not a dictionary of any known kind");
    const std::string head = FileHead(argument);
    if (head.empty())
        throw CImportError(argument, "empty file: not a dictionary of any known kind");
    // Text dictionaries hold no zero bytes; binary files often hold tabs.
    if (head.find('\0') != std::string::npos)
        throw CImportError(argument, "binary data, not a dictionary of any known kind");
    // Ding is tested before tabs, so a head that passes both tests is taken as Ding.
    if (LooksLikeDing(head))
        return CSourceSpec{CSourceKind::Ding, argument, "", argument};
    if (LooksLikeTabSeparated(head))
        return CSourceSpec{CSourceKind::TabSeparated, argument, "", argument};
    throw CImportError(argument, "not a dictionary of any known kind (dictd, StarDict, tab-separated or Ding)");
}
