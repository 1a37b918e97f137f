#pragma once

// A tab control: pages on top of one another, one shown at a time, chosen
// by their tabs.

#include "control_window.h"

class QTabWidget;

class TabWindow : public ControlWindow
{
public:
    TabWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);

    QTabWidget* Tabs() const;
};
