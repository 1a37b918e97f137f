#pragma once

// Tells a window when a file descriptor has something to read, as the
// original platform's sockets tell a window by a message of its choice:
// the window's message loop goes on meanwhile, so the window keeps taking
// its keys and clicks while another process works and reports through a
// pipe.

#include "win_types.h"

// Sends |message| to |window| with the descriptor as wParam each time
// |descriptor| can be read without waiting (also at its end, and when the
// other end is closed), until StopWatchingDescriptor. One watch per
// descriptor; a second call replaces the first.
void WatchDescriptor(HWND window, int descriptor, UINT message);

// Ends the watch of |descriptor|, if any. The descriptor stays open.
void StopWatchingDescriptor(int descriptor);
