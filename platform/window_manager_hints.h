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

// Asks the window system to make |frame|'s window |size| (the window's own
// area, without the window manager's frame) and nothing else. Qt's own
// resize also restates the window's place, from a position it may not
// know, and so can move the title bar off the screen. False where this is
// not needed (not X11); the caller then resizes through Qt.
bool ResizeKeepingPlace(QWidget* frame, int width, int height);

// Whether the smallest size a window accepts should be given to the window
// system. Not on X11: a window manager holding a minimum keeps the edge
// opposite the dragged one in place, so dragging the left border past it
// would stop that border, where the sizing rule keeps the left and top
// edges and moves the others. There the layer brings each smaller size up
// itself, after the window manager has applied it.
bool WindowSystemHoldsMinimum();
