#pragma once

// The configuration file: "key = value" lines naming the two dictionary
// files and the two language names.
//
// CConfigFile keeps the pairs in the order they were read; duplicate keys
// are all kept and the first one wins a look-up. Every key and value is a
// copy of at most kConfigTextLimit characters. The copies are packed one
// after another in large blocks, so that a file of millions of short lines
// takes memory in proportion to its size rather than a few allocations per
// line. Clear() and the destructor free them all at once.

#include "arena.h"

#include <vector>

const int kConfigTextLimit = 4096;

// One pair as the list hands it out; the texts live until Clear().
struct CConfigItem
{
    const char* key;
    const char* value;
};

class CConfigFile
{
public:
    CConfigFile();
    ~CConfigFile();
    CConfigFile(const CConfigFile&) = delete;
    CConfigFile& operator=(const CConfigFile&) = delete;

    // Appends the pairs of the file at |path| to the list. Returns 0 when the
    // file was read, 1 when it cannot be opened or read (then it also writes
    // "Can not open configuration file <path>" to standard error). Note the
    // sense: 0 is success.
    int ReadConfig(const char* path);

    // Parses one line as read from the file (it may end in a line feed) and
    // adds its pair, if it has one. The line is modified in place.
    void ParseLine(char* line);

    // Writes the trace line "<key>   =  <value>" to standard output and
    // appends limited copies of |key| and |value|.
    void AddItem(const char* key, const char* value);

    // A fresh copy of the value of the first pair whose key equals |name|
    // (case-sensitively, over at most kConfigTextLimit characters), or null.
    // The caller frees it with std::free.
    char* Lookup(const char* name) const;

    // Frees every pair; the list is empty afterwards.
    void Clear();

    // Every pair in the order it was added, for checks; the program only
    // looks up keys.
    std::vector<CConfigItem> Items() const;

    // A fresh, terminated copy of at most the first kConfigTextLimit
    // characters of |text|. The caller frees it with std::free.
    static char* DupLimited(const char* text);

private:
    struct Block;
    template <typename Visit>
    void ForEachItem(Visit visit) const;

    CArena m_arena;
    Block* m_first;
    Block* m_last;
};
