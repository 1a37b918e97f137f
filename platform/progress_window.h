#pragma once

// A progress bar with a range and a position; positions outside the range
// are shown at its nearer end.

#include "control_window.h"

class ProgressWindow : public ControlWindow
{
public:
    ProgressWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_low = 0;
    int m_high = 100;
    int m_position = 0;
};
