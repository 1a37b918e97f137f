#pragma once

// Accelerator tables: keys that send a command to a window, as a menu item
// does. A dialog given a table (CDialog::SetAccelerators) sends WM_COMMAND
// with the entry's command and the code 1 when one of its keys is pressed
// while the dialog has the focus, and its menus show each command's key in
// their shortcut column; the items' texts stay as they are.
//
//   const ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN}};
//   HACCEL table = CreateAcceleratorTable(keys, 1);

#include "win_types.h"

#include <string>

typedef struct PlatformAccelerators* HACCEL;

// Which modifiers an entry needs. Keys are given as virtual-key codes:
// the upper-case letter or the digit itself ('O', '1').
const unsigned char FVIRTKEY = 0x01;
const unsigned char FSHIFT = 0x04;
const unsigned char FCONTROL = 0x08;
const unsigned char FALT = 0x10;

struct ACCEL
{
    unsigned char fVirt;
    unsigned short key;
    unsigned short cmd;
};

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
// Destroying a table that is already gone does nothing.
bool DestroyAcceleratorTable(HACCEL table);

// The command of the entry for |key| pressed with these modifiers; 0 when
// there is none, or no table.
UINT FindAccelerator(HACCEL table, int key, bool control, bool shift, bool alt);

// How a menu shows the first key of |command|, in portable form ("Ctrl+O");
// empty when the table has none.
std::string AcceleratorText(HACCEL table, UINT command);
