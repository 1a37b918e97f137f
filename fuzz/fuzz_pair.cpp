// The input as the two files of a dictionary pair: the bytes before the
// first 0xFF byte and those after it (or the two halves when there is none),
// named by a configuration that CDictPair::Load reads.

#include "dict_pair.h"
#include "dictionary.h"
#include "fuzz_support.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const kNames[2] = {"English", "Rom\xc3\xa2n\xc4\x83"};

std::string g_files[2];
std::string g_config;

// A path as a configuration value: backslashes and "#" would otherwise be
// taken as escapes and comments.
std::string Escaped(const std::string& path)
{
    std::string escaped;
    for (char c : path) {
        if (c == '\\' || c == '#')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

void CheckNames(const CDictPair& pair)
{
    for (int direction = 0; direction < 2; ++direction) {
        char* name = pair.CopyLanguageName(direction);
        if (!name || std::strcmp(name, kNames[direction]) != 0)
            FuzzFail("a language name differs from the configuration");
        std::free(name);
    }
    if (pair.CopyLanguageName(2) || pair.CopyLanguageName(-1))
        FuzzFail("a language name for a direction that does not exist");
}

// Loads the pair, selects both directions in turn and checks each current
// dictionary. Returns the two entry counts through |counts|.
void LoadAndWalk(CDictPair& pair, int counts[2])
{
    if (pair.Load(g_config.c_str()) != 1)
        FuzzFail("Load failed although all three files exist");
    if (pair.GetCurrent())
        FuzzFail("a dictionary is current right after Load");
    CheckNames(pair);
    for (int direction = 0; direction < 2; ++direction) {
        if (pair.SelectDirection(direction) != 1)
            FuzzFail("SelectDirection did not change the direction");
        if (pair.SelectDirection(direction) != 0)
            FuzzFail("SelectDirection of the current direction reported a change");
        CDictionary* current = pair.GetCurrent();
        if (!current)
            FuzzFail("no current dictionary after SelectDirection");
        counts[direction] = FuzzCheckDictionary(*current);
    }
    if (pair.SelectDirection(2) != 0 || pair.SelectDirection(-1) != 0)
        FuzzFail("SelectDirection accepted a direction that does not exist");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp();
    g_files[0] = FuzzPath("lang1to2.txt");
    g_files[1] = FuzzPath("lang2to1.txt");
    g_config = FuzzPath("pair.cfg");
    const std::string config = "# Written once per process; only the dictionaries change.\n"
                               "lang1to2 = " + Escaped(g_files[0]) + "\n"
                               "lang2to1 = " + Escaped(g_files[1]) + "\n"
                               "lang1 = " + kNames[0] + "\n"
                               "lang2 = " + kNames[1] + "\n";
    FuzzWriteFile(g_config, reinterpret_cast<const std::uint8_t*>(config.data()), config.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const void* mark = std::memchr(data, 0xFF, size);
    const std::size_t split = mark ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(mark) - data) : size / 2;
    const std::size_t rest = mark ? split + 1 : split;
    FuzzWriteFile(g_files[0], data, split);
    FuzzWriteFile(g_files[1], data + rest, size - rest);

    CDictPair pair;
    int first[2] = {0, 0};
    LoadAndWalk(pair, first);
    // A second Load must replace both dictionaries and names instead of
    // adding to them. It costs as much as the first, so only inputs of odd
    // length take it: the path stays covered at three quarters of the cost.
    if (size % 2 == 0)
        return 0;
    int second[2] = {0, 0};
    LoadAndWalk(pair, second);
    if (first[0] != second[0] || first[1] != second[1])
        FuzzFail("loading the same files again changed the entry counts");
    return 0;
}
