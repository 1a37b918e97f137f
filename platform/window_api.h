#pragma once

// The calls that take a window handle directly.

#include "win_messages.h"

// True when |window| is a live window.
bool IsWindow(HWND window);

// Sends |message| to |window|: to the attached object when there is one,
// else straight to the window's class. Returns 0 for a dead handle.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
