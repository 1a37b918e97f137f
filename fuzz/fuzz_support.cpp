/*
 * Gives the fuzz targets a private folder and file writing, and checks a loaded dictionary through
 * its own interface. A set-up call has to come before FuzzPath, because that and the clean-up at
 * exit read the folder name set-up stores in g_folder. FuzzCheckDictionary first walks the chain
 * of entries, then hands a few positions to CheckSelection, which moves the dictionary's selection
 * as it goes. A failed check ends in FuzzFail, so the code after it can rely on what was tested.
 */
#include "fuzz_support.h"

#include "dictionary.h"
#include "word_order.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

std::string g_folder;

void RemoveFolder()
{
    // An exception leaving an exit handler would end in std::terminate, so errors go into a code
    // instead.
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
}

// TMPDIR when set; otherwise /dev/shm when it is a folder, because on a disk
// file system rewriting a truncated file at every input waits for the disk
// and slows fuzzing down several times; otherwise the system's default.
std::filesystem::path TemporaryBase()
{
    const char* variable = std::getenv("TMPDIR");
    if (variable && *variable)
        return variable;
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Selects |position|, checks the returned position against the contract and
// copies every translation of the selected entry until null.
void CheckSelection(CDictionary& dictionary, int position)
{
    const int count = dictionary.Count();
    const bool valid = position >= 0 && position < count;
    const int selected = dictionary.SelectEntry(position);
    // A position out of range must select entry 0: with 5 entries, both 5 and -1 have to return 0.
    if (selected != (valid ? position : 0))
        FuzzFail("SelectEntry returned the wrong position");
    const CDictEntry* entry = dictionary.EntryAt(selected);
    if (count > 0 && !entry)
        FuzzFail("EntryAt returned null for a valid position");

    CTranslationWalk expected = dictionary.TranslationsOf(entry);
    // Both walks advance together: with two translations, n = 0 and 1 compare texts, and n = 2
    // must give null just as expected reaches its end.
    for (int n = 0;; ++n) {
        char* copy = dictionary.CopyTranslation(n);
        if (!copy) {
            if (!expected.AtEnd())
                FuzzFail("CopyTranslation stopped before the last translation");
            break;
        }
        if (expected.AtEnd())
            FuzzFail("CopyTranslation returned more translations than the entry has");
        if (std::strcmp(copy, expected.Text()) != 0)
            FuzzFail("CopyTranslation returned a different text");
        std::free(copy);
        expected.Next();
    }
    if (dictionary.CopyTranslation(-1))
        FuzzFail("CopyTranslation(-1) returned a text");
}

} // namespace

void FuzzSetUp()
{
    if (!std::freopen("/dev/null", "w", stdout))
        FuzzFail("cannot silence standard output");
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, which afterwards
    // holds the real name.
    std::string pattern = (TemporaryBase() / "vordana-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        FuzzFail("cannot create a temporary folder");
    g_folder = pattern;
    // Registered after g_folder was constructed, so the handler runs before that string is
    // destroyed.
    std::atexit(RemoveFolder);
}

void FuzzSetUpOnce()
{
    static const bool ready = [] {
        FuzzSetUp();
        return true;
    }();
    (void)ready;
}

std::string FuzzPath(const char* name)
{
    return g_folder + "/" + name;
}

void FuzzWriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        FuzzFail("cannot open a temporary file for writing");
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    // fclose stands first so that the file is closed even after a short write; it also reports
    // errors in data still buffered.
    if (std::fclose(file) != 0 || !written)
        FuzzFail("cannot write a temporary file");
}

const std::string& FuzzWriteInput(const char* name, const std::uint8_t* data, std::size_t size)
{
    static const std::string path = [name] {
        FuzzSetUp();
        return FuzzPath(name);
    }();
    FuzzWriteFile(path, data, size);
    return path;
}

void FuzzFail(const char* message)
{
    std::fprintf(stderr, "invariant violated: %s\n", message);
    std::abort();
}

int FuzzCheckDictionary(CDictionary& dictionary)
{
    int count = 0;
    const CDictEntry* previous = nullptr;
    for (CDictEntry* entry = dictionary.EntryAt(0); entry; entry = dictionary.NextEntry(entry), ++count) {
        if (dictionary.PreviousEntry(entry) != previous)
            FuzzFail("lower link does not point at the previous entry");
        if (previous && CompareWords(previous->Word(), entry->Word()) >= 0)
            FuzzFail("chain is not strictly ascending");
        if (dictionary.TranslationsOf(entry).AtEnd())
            FuzzFail("entry without a translation");
        // Ends an overlong walk early; a surplus of just one entry passes here and is caught after
        // the loop.
        if (count > dictionary.Count())
            FuzzFail("chain is longer than Count()");
        previous = entry;
    }
    if (count != dictionary.Count())
        FuzzFail("chain length differs from Count()");
    if (count > 0 && dictionary.EntryAt(count - 1) != previous)
        FuzzFail("EntryAt(Count() - 1) is not the last entry of the chain");
    if (dictionary.EntryAt(count) || dictionary.EntryAt(-1))
        FuzzFail("EntryAt outside the range returned an entry");

    // With 5 entries this tries 0, 2, 4, 5 and -1; with none, each has to fall back to 0.
    const int positions[] = {0, count / 2, count - 1, count, -1};
    for (int position : positions)
        CheckSelection(dictionary, position);
    return count;
}
