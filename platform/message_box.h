#pragma once

// Message boxes: a text, a caption, the buttons and icon the type asks for
// (MB_YESNO, MB_ICONQUESTION, ...). Returns the id of the button pressed.
// Without a caption the application's name is used. Enter presses the first
// button (Yes, OK, Abort, Retry) unless MB_DEFBUTTON2..4 names another.

#include "win_types.h"

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

int AfxMessageBox(const char* text, UINT type = MB_OK);

// The system's sound for a message of |type| (MB_ICONWARNING, ...): the
// platform's beep. Always true.
bool MessageBeep(UINT type);
