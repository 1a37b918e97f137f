#include "control_factory.h"

#include "button_window.h"
#include "edit_window.h"
#include "list_box_window.h"
#include "progress_window.h"
#include "resource_types.h"
#include "static_window.h"
#include "tab_window.h"

#include <strings.h>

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
