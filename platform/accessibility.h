#pragma once

// What a screen reader is told about the layer's windows, through Qt's
// accessibility (AT-SPI on Linux), as the original platform tells its own:
// a dialog is a frame named by its title; a radio button is a radio button
// of the group box it stands in, and its action is a click, so that
// choosing it by a screen reader checks it, unchecks the others and tells
// the dialog, exactly as a mouse click does; a check box likewise; a group
// box holds its buttons and names them.

#include "win_types.h"

// Gives |control| the name a screen reader says for it, as a label beside
// it would on the original platform: for a control whose template gives it
// no caption (a list, an edit box). A screen reader hears of each change,
// so a name that says what the control shows now is spoken when it
// changes while the control has the focus.
void SetAccessibleName(HWND control, const char* name);

// Installs the layer's accessible interfaces, once; every dialog calls it
// when it is made.
void InstallAccessibility();
