#pragma once

// What the data layer hands out, as plain strings that compare and print
// well in assertions.

#include "dictionary.h"

#include <cstdlib>
#include <string>
#include <vector>

// The text of |copy|, a copy the caller owns, which is freed; "<null>" for
// no copy at all.
inline std::string Take(char* copy)
{
    if (!copy)
        return "<null>";
    std::string text(copy);
    std::free(copy);
    return text;
}

// The headwords along the chain, first to last.
inline std::vector<std::string> WordsInOrder(CDictionary& dictionary)
{
    std::vector<std::string> words;
    for (CDictEntry* entry = dictionary.EntryAt(0); entry; entry = dictionary.NextEntry(entry))
        words.push_back(entry->Word());
    return words;
}
