#pragma once

// How tests stand in for the person at the screen: they can answer message
// boxes and open-file dialogs without showing them. Nothing in the program
// installs an answerer, so it always shows the real ones.

#include "win_types.h"

#include <functional>
#include <string>

namespace PlatformTestSeam {

struct MessageBoxRequest
{
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Returns the id of the button "pressed" (IDYES, IDOK, ...).
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;

// Installs |answerer| for every message box from now on; an empty function
// goes back to showing real ones.
void AnswerMessageBoxes(MessageBoxAnswerer answerer);

struct FileDialogRequest
{
    HWND owner;
    bool open;
    std::string filter;     // as given: "Name|*.ext|...||"
    std::string defaultExtension;
    std::string fileName;
    DWORD flags;
    std::string folder; // where the dialog would open
};

// Returns true with the chosen path, or false for Cancel.
using FileDialogAnswerer = std::function<bool(const FileDialogRequest&, std::string* chosenPath)>;

void AnswerFileDialogs(FileDialogAnswerer answerer);

// Called for every MessageBeep from now on, instead of the beep; an empty
// function goes back to beeping.
using BeepListener = std::function<void(UINT type)>;
void ListenToBeeps(BeepListener listener);

// The installed answerers and listener, for the layer's own use.
const MessageBoxAnswerer& MessageBoxAnswer();
const BeepListener& BeepHeard();
const FileDialogAnswerer& FileDialogAnswer();

} // namespace PlatformTestSeam
