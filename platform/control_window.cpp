#include "control_window.h"

#include "button_window.h"
#include "edit_window.h"
#include "list_box_window.h"
#include "progress_window.h"
#include "resource_types.h"
#include "static_window.h"
#include "tab_window.h"
#include "win_styles.h"

#include <strings.h>

ControlWindow::ControlWindow(const DialogItemTemplate& item, PlatformWindow* dialog)
    : PlatformWindow(item.className, item.style, item.exStyle, item.id, dialog)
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

std::unique_ptr<ControlWindow> CreateControl(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client)
{
    const char* kind = item.className ? item.className : "";
    std::unique_ptr<ControlWindow> control;
    if (strcasecmp(kind, "Button") == 0)
        control = std::make_unique<ButtonWindow>(item, dialog, client);
    else if (strcasecmp(kind, "Edit") == 0)
        control = std::make_unique<EditWindow>(item, dialog, client);
    else if (strcasecmp(kind, "ListBox") == 0)
        control = std::make_unique<ListBoxWindow>(item, dialog, client);
    else if (strcasecmp(kind, "SysTabControl32") == 0)
        control = std::make_unique<TabWindow>(item, dialog, client);
    else if (strcasecmp(kind, "msctls_progress32") == 0)
        control = std::make_unique<ProgressWindow>(item, dialog, client);
    else
        control = std::make_unique<StaticWindow>(item, dialog, client);
    return control;
}
