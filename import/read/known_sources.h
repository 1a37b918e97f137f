#pragma once

#include "entry.h"
#include "import_stats.h"

#include <string_view>

// The dictionaries Debian ships that are read by rules of their own, in one
// table per format: how each is known (its file name, the start of its
// title, words its title holds), the reader of its entries, the language
// it defines words in, and what else it needs. A database's dialect is
// fixed once, from its file name and its title, never guessed entry by
// entry: a guess per entry misreads the odd entry of a well-known source.
// Every other database is read by its format's general rules: FreeDict's
// older notation for dictd, the general rules of stardict_definition.h for
// StarDict.

// How a source is known. A field left null plays no part; the title's
// fields must all hold at once.
struct CSourceMatch
{
    const char* fileName = nullptr;      // without folder or suffix
    const char* fileNameStart = nullptr; // "freedict-jpn-"
    const char* title = nullptr;         // the whole title
    const char* titleStart = nullptr;
    const char* titleHolds = nullptr;

    bool Matches(std::string_view name, std::string_view sourceTitle) const;
};

struct CDictdDialect
{
    const char* name;
    CSourceMatch known;
    // Reads the body of one entry into |entry|.
    void (*readBody)(std::string_view body, CEntry& entry);
    // The language (ISO 639-3) a dictionary that defines words defines
    // them in; nullptr for one that translates.
    const char* definitionLanguage;
    // Whether its databases may give the senses of an entry in the order of
    // their glosses, which the reader then judges (WikDict).
    bool mayOrderSensesByGloss;
};

// The dialect of the dictd database with file name |name| (without folder
// or suffix) and title |title| (may be empty).
const CDictdDialect& DictdDialectOf(std::string_view name, std::string_view title);

// The dictd dialect called |name| ("WikDict"), which must exist.
const CDictdDialect& DictdDialectNamed(std::string_view name);

struct CStarDictDialect
{
    const char* name;
    CSourceMatch known;
    // Reads the Pango markup |data| of one entry, keyed |word|, into
    // |entry|; nullptr for the general rules.
    void (*readEntry)(std::string_view word, std::string_view data, bool full, CEntry& entry, CImportStats& stats);
    const char* definitionLanguage;
};

// The dialect of the StarDict dictionary with file name |name| and book
// name |bookname|.
const CStarDictDialect& StarDictDialectOf(std::string_view name, std::string_view bookname);
