// The input as a dictionary file, loaded through LoadFile and then checked
// entry by entry.

#include "dictionary.h"
#include "fuzz_support.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = FuzzWriteInput("fuzz.txt", data, size);
    CDictionary dictionary;
    if (dictionary.LoadFile(path.c_str()) != 1)
        FuzzFail("LoadFile failed on a regular file");
    const int count = FuzzCheckDictionary(dictionary);

    // Words equal but for the case of ASCII letters are one entry, and the
    // first spelling stays.
    if (count > 0) {
        CDictEntry* lowest = dictionary.EntryAt(0);
        std::string upper = lowest->Word();
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        if (dictionary.InsertWord(upper.c_str()) != lowest || dictionary.Count() != count)
            FuzzFail("a word differing only in case made a new entry");
    }

    dictionary.FreeAll();
    if (dictionary.Count() != 0 || dictionary.EntryAt(0))
        FuzzFail("FreeAll left entries behind");
    return 0;
}
