#pragma once

// The common part of the controls a dialog template creates: a child
// window whose widget lives in the dialog's client area and which tells its
// dialog about user actions with WM_COMMAND notifications.

#include "platform_window.h"

struct DialogItemTemplate;

class ControlWindow : public PlatformWindow
{
public:
    ControlWindow(const DialogItemTemplate& item, PlatformWindow* dialog);
    ~ControlWindow() override;

    QWidget* Widget() const override { return m_widget; }

protected:
    // Takes |widget| as this control's widget and applies the styles every
    // control shares: disabled, tab stop.
    void Adopt(QWidget* widget);

    // Sends WM_COMMAND with this control's id and |code| to the dialog.
    void Notify(UINT code);

private:
    QPointer<QWidget> m_widget;
};
