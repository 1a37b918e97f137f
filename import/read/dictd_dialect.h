#pragma once

#include "entry.h"

#include <string_view>

// The kinds of text dictd databases hold, each read by its own rules. A
// database's dialect is fixed once, from its file name and its title (the
// 00-database-short entry), never guessed entry by entry: a guess per entry
// misreads the odd entry of a well-known source.
enum class CDictdDialect
{
    // FreeDict's older databases, and any other dictd database.
    FreeDict,
    // FreeDict databases made from Wiktionary ("FreeDict+WikDict").
    WikDict,
    // FreeDict's Japanese databases, made from JMdict.
    JMdict,
    // Ding's German–English data for dictd (english-german, german-english).
    DingText,
    // Dictionaries that define English words in English:
    Gcide,    // the Collaborative International Dictionary of English
    WordNet,  // WordNet
    Jargon,   // the Jargon File
    Foldoc,   // the Free On-line Dictionary of Computing
    Devil,    // the Devil's Dictionary
    Elements, // the chemical elements
    Vera,     // V.E.R.A., computing acronyms
};

// The dialect of the database with file name |name| (without folder or
// suffix) and title |title| (may be empty).
CDictdDialect DictdDialectOf(std::string_view name, std::string_view title);

// Whether databases of |dialect| define words in their own language, and
// which language that is (an ISO 639-3 code), else nullptr.
const char* DefinitionLanguage(CDictdDialect dialect);

// Reads the body of one entry, as |dialect| writes it, into |entry|.
void ReadDictdBody(CDictdDialect dialect, std::string_view body, CEntry& entry);
