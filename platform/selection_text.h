#pragma once

// The text a person has selected in another program: the primary selection
// where the desktop has one (X11, and Wayland compositors that offer it),
// else the clipboard. Empty when neither holds text. Needs the
// application object.

#include <string>

std::string SelectionOrClipboardText();
