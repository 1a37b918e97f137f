#pragma once

// Importing the dictionaries found on the system, as vordana-import does,
// while the progress window shows how far the work has come.

#include "system_dictionaries.h"

#include <string>
#include <vector>

struct CImportOutcome
{
    // The configuration of each pair written, in the order of the imports.
    std::vector<std::string> configs;
    // One line for each import that failed, naming the file and the fault.
    std::vector<std::string> failures;
};

// Imports each of |dictionaries| into |dataHome|/vordana/, one after the
// other, on a thread of their own. Meanwhile the calling thread, the window
// thread, hands |progress| the share done in percent (0 to 99) each time it
// grows, and 100 at the end: the importer reports from its own threads,
// and windows are driven from the window thread only. Takes no input
// meanwhile, as a dictionary load does not.
CImportOutcome ImportWithProgress(const std::vector<CSystemDictionary>& dictionaries, const std::string& dataHome,
                                  void (*progress)(int percent));
