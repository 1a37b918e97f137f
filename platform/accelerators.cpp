/*
 * Keeps accelerator tables in one process-wide map, keyed by their own address, which serves as
 * the handle. Lookups first ask the map whether the handle is live, so a null or destroyed one
 * gives 0 or an empty text. Both searches go through the entries in order, and the first match
 * wins.
 */
#include "accelerators.h"

#include <QKeySequence>

#include <memory>
#include <unordered_map>
#include <vector>

struct PlatformAccelerators
{
    std::vector<ACCEL> entries;
};

namespace {

// Never destroyed, as the menus' table: a window may go after exit() began.
std::unordered_map<HACCEL, std::unique_ptr<PlatformAccelerators>>& LiveTables()
{
    static auto* tables = new std::unordered_map<HACCEL, std::unique_ptr<PlatformAccelerators>>();
    return *tables;
}

const PlatformAccelerators* Live(HACCEL table)
{
    // Compares the pointer's value only; |table| is not dereferenced before it is found.
    return table && LiveTables().count(table) ? table : nullptr;
}

} // namespace

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count)
{
    auto table = std::make_unique<PlatformAccelerators>();
    if (entries && count > 0)
        table->entries.assign(entries, entries + count);
    // Taken before the move below, which leaves |table| null. The entries are copies, so the
    // caller's array may go; a null array or a count of 0 makes an empty but live table.
    HACCEL handle = table.get();
    LiveTables().emplace(handle, std::move(table));
    return handle;
}

bool DestroyAcceleratorTable(HACCEL table)
{
    return LiveTables().erase(table) > 0;
}

UINT FindAccelerator(HACCEL table, int key, bool control, bool shift, bool alt)
{
    const PlatformAccelerators* live = Live(table);
    if (!live)
        return 0;
    for (const ACCEL& entry : live->entries) {
        // Modifiers must match exactly: Ctrl+Shift+O does not find an entry with FCONTROL alone.
        if (entry.key == key && ((entry.fVirt & FCONTROL) != 0) == control && ((entry.fVirt & FSHIFT) != 0) == shift &&
            ((entry.fVirt & FALT) != 0) == alt)
            return entry.cmd;
    }
    return 0;
}

std::string AcceleratorText(HACCEL table, UINT command)
{
    const PlatformAccelerators* live = Live(table);
    if (!live)
        return {};
    for (const ACCEL& entry : live->entries) {
        if (entry.cmd != command)
            continue;
        // An entry of FVIRTKEY | FCONTROL and 'O' becomes ControlModifier with Key_O, shown as
        // "Ctrl+O".
        Qt::KeyboardModifiers modifiers;
        if (entry.fVirt & FCONTROL)
            modifiers |= Qt::ControlModifier;
        if (entry.fVirt & FSHIFT)
            modifiers |= Qt::ShiftModifier;
        if (entry.fVirt & FALT)
            modifiers |= Qt::AltModifier;
        // Virtual-key codes of letters and digits are Qt's key codes too.
        const QKeySequence keys(QKeyCombination(modifiers, static_cast<Qt::Key>(entry.key)));
        return keys.toString(QKeySequence::PortableText).toStdString();
    }
    return {};
}
