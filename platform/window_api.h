#pragma once

// The calls that take a window handle directly.

#include "win_messages.h"

// True when |window| is a live window.
bool IsWindow(HWND window);

// Sends |message| to |window|: to the attached object when there is one,
// else straight to the window's class. Returns 0 for a dead handle.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Queues |message| for |window| and returns at once: it is sent from the
// event loop, on the window thread, after what is queued before it; a
// window gone by then gets nothing. Any thread may post. False for a dead
// handle.
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
