/*
 * Puts together the default places; an unset or empty VORDANA_SYSTEM_ROOT leaves the system
 * folders at their defaults.
 */
#include "menu_start.h"

#include "file_dialog.h"

#include <cstdlib>

CMenuStartPlaces DefaultMenuStartPlaces()
{
    CMenuStartPlaces places;
    places.pairsFolder = ImportedPairsFolder();
    if (const char* root = std::getenv("VORDANA_SYSTEM_ROOT"); root && *root)
        places.systemRoots = CSystemDictionaryRoots::Under(root);
    return places;
}
