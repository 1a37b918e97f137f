#pragma once

// The pairs vordana-import has written into the folder of imported pairs
// (see ImportedPairsFolder), and the record of the one last opened from the
// desktop's menu. Only the menu start reads them; only it writes the record.

#include <string>
#include <vector>

struct CImportedPair
{
    std::string name;       // as the person knows it: "eng-deu"
    std::string configPath; // its configuration file, absolute
};

// NAME.cfg at the top of |folder|, which the importer writes beside each
// pair, and NAME/dict.cfg for each NAME that has none (pairs imported before
// it did); sorted by name. Empty when the folder does not exist.
std::vector<CImportedPair> FindImportedPairs(const std::string& folder);

// The configuration recorded as opened last, when the record names one that
// still exists; empty otherwise.
std::string LastOpenedPair(const std::string& folder);

// Records |configPath| as opened last: one line, in a file of |folder|
// replaced whole. Does nothing when the folder does not exist, or the
// record already says so; false when the file cannot be written.
bool RememberOpenedPair(const std::string& folder, const std::string& configPath);

// The name of the record in the folder.
extern const char kLastOpenedRecord[];
