/*
 * Puts a QTabWidget behind the control; Tabs() gives null when the widget is not one.
 */
#include "tab_window.h"

#include "resource_types.h"

#include <QTabWidget>

TabWindow::TabWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client)
    : ControlWindow(item, dialog)
{
    Adopt(new QTabWidget(client));
}

QTabWidget* TabWindow::Tabs() const
{
    return qobject_cast<QTabWidget*>(Widget());
}
