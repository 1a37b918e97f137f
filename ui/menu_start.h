#pragma once

// Where the start from the desktop's menu looks: the folder of imported
// pairs, and the folders of the dictionaries installed on the system.

#include "system_dictionaries.h"

#include <string>

struct CMenuStartPlaces
{
    // Where the pairs are (DATA_HOME/vordana); the importer writes into
    // its parent folder.
    std::string pairsFolder;
    CSystemDictionaryRoots systemRoots;
};

// ImportedPairsFolder() and the system's folders, under
// $VORDANA_SYSTEM_ROOT instead of / when that is set (for tests, so that
// they see the dictionaries they choose).
CMenuStartPlaces DefaultMenuStartPlaces();
