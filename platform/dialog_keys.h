#pragma once

// The keyboard of a dialog, as on the original platform: Enter sends the
// default command (IDOK unless a default push button names another) unless
// a push button has the focus, which Enter then presses; Escape sends
// IDCANCEL; Alt+Space opens the system menu; the arrow keys move between
// the radio buttons of a group and choose the one they reach. Installed
// once for the whole application; it looks only at keys meant for a
// dialog's window, except that Alt+Space never presses a button of any
// window (message boxes, the file dialog).
void InstallDialogKeys();
