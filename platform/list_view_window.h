#pragma once

// A list view in list mode: a column of items, each with its text and,
// with the extended style LVS_EX_CHECKBOXES, a check box the person ticks
// with a click or Space. Items are added, checked and read with the list
// view messages; their texts are 8-bit, as every text of the layer.

#include "control_window.h"

class QListWidget;

class ListViewWindow : public ControlWindow
{
public:
    ListViewWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    QListWidget* List() const;
    void SetCheckBoxes(bool on);

    DWORD m_extendedStyle = 0;
};
