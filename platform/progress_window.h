#pragma once

// A progress bar with a range and a position; positions outside the range
// are shown at its nearer end.
//
// A position that moves the bar is painted at once, for a program that
// reports progress from a loop that handles no events, but at most once a
// display frame: a loop that reports every millisecond would otherwise
// spend more time painting than working. A move within a frame of the last
// paint is shown with the next paint.

#include "control_window.h"

#include <QElapsedTimer>

class ProgressWindow : public ControlWindow
{
public:
    ProgressWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_low = 0;
    int m_high = 100;
    int m_position = 0;
    QElapsedTimer m_sincePaint;
};
