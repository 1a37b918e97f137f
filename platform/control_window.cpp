#include "control_window.h"

#include "resource_types.h"
#include "win_styles.h"

ControlWindow::ControlWindow(const DialogItemTemplate& item, PlatformWindow* dialog)
    : PlatformWindow(item.style, item.exStyle, item.id, dialog)
{
    text = item.text ? item.text : "";
}

ControlWindow::~ControlWindow()
{
    delete m_widget.data();
}

void ControlWindow::Adopt(QWidget* widget)
{
    m_widget = widget;
    BindWidget(widget, this);
    widget->setEnabled(!(style & WS_DISABLED));
    // Only tab stops are reached with Tab; the others still take focus when
    // clicked, as on the original platform.
    if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}

void ControlWindow::Notify(UINT code)
{
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), code), reinterpret_cast<LPARAM>(this));
}
