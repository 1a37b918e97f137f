#pragma once

// Static controls: a text label, or an icon.

#include "control_window.h"

class StaticWindow : public ControlWindow
{
public:
    StaticWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);

    void ShowText() override;
};
