#pragma once

// Edit controls: a multi-line edit box on a plain text editor, a single
// line on a line editor. Line breaks in the text are written "\r\n"; the box
// shows each as a line break and gives back the bytes it was set to.

#include "control_window.h"

class EditWindow : public ControlWindow
{
public:
    EditWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);

    void ShowText() override;

private:
    bool m_showing = false;
};
