#pragma once

// What the window manager is told about a dialog's frame beyond what Qt
// tells it. Qt describes a window's buttons to X11 window managers with the
// Motif hints' functions only, and a manager that reads the decorations
// (openbox does) then draws every button, close box included, on a window
// whose style has none. These calls state both, from the window's style.
// They do nothing on other window systems.

#include "win_types.h"

#include <QRect>
#include <QSize>

#include <functional>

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

// Makes |frame|'s window the size |accepted| makes of its present size (the
// window's own area, without the window manager's frame), keeping its place:
// reading the size and changing it are one step for the X server, which
// handles no other program's request in between, so a correction never
// undoes a later request of someone else. Qt's own resize would also
// restate the window's place, from a position it may not know. False where
// this is not needed (not X11); the caller then resizes through Qt.
bool CorrectSizeKeepingPlace(QWidget* frame, const std::function<QSize(QSize)>& accepted);

// Whether something holds a window to the minimum size given to the window
// system: a window manager on X11, Qt itself under Wayland. Not on X11
// without a window manager, nor on Qt's offscreen platform: there the layer
// brings each smaller size up itself. Asks the X server each time, as a
// window manager may come or go.
bool WindowSystemHoldsMinimum();

// Gives the input focus back to |window| once a modal window it owned has
// closed. On X11 without a window manager nobody else does: the server
// leaves the focus on the root window, and the next key goes nowhere while
// the pointer is outside the program's windows. Elsewhere the window
// manager or the compositor gives it back, and this does nothing. Nothing
// happens either when |window| is gone, hidden or minimised.
void ReturnFocusAfterModal(QWidget* window);

// |window|'s rectangle with the frame a window manager draws round it, in
// screen coordinates, as the window system has it now. On X11 without a
// window manager there is no frame: Qt's reckoning of one there mixes the
// server's size of the window with its own, which lags behind it while
// resizes are on their way.
QRect OuterGeometry(const QWidget* window);

// Calls |changed| with the frame each time the window manager changes the
// frame it draws round one of the program's windows (_NET_FRAME_EXTENTS on
// X11), after Qt has seen the change: the window's outer size then changes
// without its own. Nothing happens on other window systems, which report no
// such frame. Set once for the whole program.
void WatchFrameExtents(void (*changed)(QWidget* frame));
