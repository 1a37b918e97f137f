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
// still exists; empty otherwise. The record is read only when it is a
// regular file itself (not a link, a pipe or a device), and only as far
// as a path can be long.
std::string LastOpenedPair(const std::string& folder);

// Records |configPath| as opened last: one line, in a file of |folder|
// replaced whole by a file made anew beside it, so that nothing planted
// under the record's name (a link to a file elsewhere) is written through.
// Does nothing when the folder does not exist, or the record already says
// so; false when the file cannot be written.
bool RememberOpenedPair(const std::string& folder, const std::string& configPath);

// Whether the menu start may read |configPath| as a pair: a regular file
// no larger than a configuration could sensibly be. Anything else (a pipe,
// a device, a huge file planted in the folder) is refused at once, rather
// than read for as long as it lasts.
bool IsPlausiblePairConfig(const std::string& configPath);

// The name of the record in the folder.
extern const char kLastOpenedRecord[];
