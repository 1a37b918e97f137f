#pragma once

// What the window manager is told about a dialog's frame beyond what Qt
// tells it. Qt describes a window's buttons to X11 window managers with the
// Motif hints' functions only, and a manager that reads the decorations
// (openbox does) then draws every button, close box included, on a window
// whose style has none. These calls state both, from the window's style.
// They do nothing on other window systems.

#include "win_types.h"

class QWidget;

// The Motif hints for a window of |style|: the functions the user may apply
// to it and the decorations drawn for them. Apart for tests.
struct MotifHints
{
    unsigned long flags;
    unsigned long functions;
    unsigned long decorations;
};
MotifHints MotifHintsFor(DWORD style);

// Writes the hints for |style| on |frame|'s native window, which must exist.
// The window manager picks them up whether or not the window is mapped.
void TellWindowManager(QWidget* frame, DWORD style);
