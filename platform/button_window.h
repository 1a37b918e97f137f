#pragma once

// Buttons: push buttons, check boxes, radio buttons and group boxes, as the
// button styles of a template ask.

#include "control_window.h"

class QAbstractButton;

class ButtonWindow : public ControlWindow
{
public:
    ButtonWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowText() override;

    DWORD Kind() const;
    bool IsPushButton() const;
    bool IsRadioButton() const;

    // An automatic radio button was clicked: it becomes checked and the
    // other automatic radio buttons of its dialog are unchecked.
    void CheckInGroup();

private:
    QAbstractButton* Button() const;
    void OnClicked();

    bool m_checked = false;
};
