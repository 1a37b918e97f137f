#pragma once

// The dictionaries Debian's packages put on the system, which vordana-import
// reads: dictd databases (dict-freedict-*, dict-gcide, ...), StarDict
// dictionaries (stardict-*) and Ding files (trans-de-en).

#include <string>
#include <vector>

// Where each kind is looked for; tests put them elsewhere.
struct CSystemDictionaryRoots
{
    std::string dictd = "/usr/share/dictd";           // NAME.index with NAME.dict[.dz]
    std::string stardict = "/usr/share/stardict/dic"; // NAME.ifo, also one folder down
    std::string ding = "/usr/share/trans";            // every file

    // The same folders under |root| instead of /.
    static CSystemDictionaryRoots Under(const std::string& root);
};

// One import: one or two sources as vordana-import takes them.
struct CSystemDictionary
{
    std::string name;                 // as a person reads it in a list
    std::vector<std::string> sources; // full paths
};

// What is there, sorted by name. dictd databases whose names differ only in
// the order of their last two parts (freedict-deu-eng and freedict-eng-deu,
// german-english and english-german) are one import, one direction each; every other dictionary is an import
// of its own. Missing folders give nothing.
std::vector<CSystemDictionary> FindSystemDictionaries(const CSystemDictionaryRoots& roots);
