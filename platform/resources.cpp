/*
 * Finds dialogs, strings and icons by id in the registered tables. One template function searches
 * for all three kinds, told by member pointers which array and count of a table to read.
 * CString::LoadString rests on the string look-up.
 */
#include "resource_types.h"

#include "cstring.h"

#include <vector>

namespace {

// Made on first use, because static initialisers elsewhere may register tables before a global in
// this file would be constructed.
std::vector<const ResourceTable*>& Registered()
{
    // Never destroyed, so that look-ups work until the process is gone.
    static auto* tables = new std::vector<const ResourceTable*>();
    return *tables;
}

// Searches the tables in the order they were registered.
template <typename Entry>
const Entry* FindById(const Entry* ResourceTable::*entries, std::size_t ResourceTable::*count, int id)
{
    // The first match wins, so an id in an earlier table hides the same id in a later one. The
    // result points into the table itself, which must therefore stay alive.
    for (const ResourceTable* table : Registered()) {
        for (std::size_t i = 0; i < table->*count; ++i) {
            if ((table->*entries)[i].id == id)
                return &(table->*entries)[i];
        }
    }
    return nullptr;
}

} // namespace

void RegisterResources(const ResourceTable* table)
{
    if (table)
        Registered().push_back(table);
}

const DialogTemplate* FindDialogTemplate(int id)
{
    return FindById(&ResourceTable::dialogs, &ResourceTable::dialogCount, id);
}

const StringResource* FindStringResource(int id)
{
    return FindById(&ResourceTable::strings, &ResourceTable::stringCount, id);
}

const IconResource* FindIconResource(int id)
{
    return FindById(&ResourceTable::icons, &ResourceTable::iconCount, id);
}

bool CString::LoadString(unsigned int id)
{
    const StringResource* resource = FindStringResource(static_cast<int>(id));
    // An unknown id empties the string rather than keeping the old text.
    m_text = resource ? resource->text : "";
    return resource != nullptr;
}
