/*
 * Turns a dialog template's items into control objects. The item's class name picks the C++ class,
 * whose constructor is given the dialog and the client widget; the new control's widget is then
 * placed and shown or hidden. The returned vector owns the controls, and FindControl hands out
 * plain pointers into it.
 */
#include "control_factory.h"

#include "button_window.h"
#include "control_classes.h"
#include "dialog_units.h"
#include "edit_window.h"
#include "list_box_window.h"
#include "list_view_window.h"
#include "progress_window.h"
#include "resource_types.h"
#include "static_window.h"
#include "tab_window.h"
#include "win_styles.h"

namespace {

// The control an item of a dialog template describes, as a child of
// |dialog| with its widget in |client|. Unknown classes give a plain static
// control, so a template never fails to load.
std::unique_ptr<ControlWindow> CreateControl(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client)
{
    switch (ControlKindOf(item.className ? item.className : "")) {
    case ControlKind::kButton:
        return std::make_unique<ButtonWindow>(item, dialog, client);
    case ControlKind::kEdit:
        return std::make_unique<EditWindow>(item, dialog, client);
    case ControlKind::kListBox:
        return std::make_unique<ListBoxWindow>(item, dialog, client);
    case ControlKind::kTab:
        return std::make_unique<TabWindow>(item, dialog, client);
    case ControlKind::kProgress:
        return std::make_unique<ProgressWindow>(item, dialog, client);
    case ControlKind::kListView:
        return std::make_unique<ListViewWindow>(item, dialog, client);
    // "ComboBox" and "ScrollBar" are listed as kStatic, so they end here like an unlisted name.
    case ControlKind::kStatic:
        break;
    }
    return std::make_unique<StaticWindow>(item, dialog, client);
}

} // namespace

Controls CreateControls(const DialogItemTemplate* items, std::size_t count, PlatformWindow* dialog, QWidget* client,
                        const DialogBaseUnits& units)
{
    Controls controls;
    for (std::size_t i = 0; i < count; ++i) {
        const DialogItemTemplate& item = items[i];
        std::unique_ptr<ControlWindow> control = CreateControl(item, dialog, client);
        control->Widget()->setGeometry(DialogUnitsToPixels(item.x, item.y, item.cx, item.cy, units));
        // Set in both cases: Qt shows a child along with its parent unless it was explicitly
        // hidden.
        control->Widget()->setVisible(item.style & WS_VISIBLE);
        // Growth of the vector moves the pointers, not the controls, so addresses kept by a
        // control's callbacks stay valid.
        controls.push_back(std::move(control));
    }
    return controls;
}

PlatformWindow* FindControl(const Controls& controls, int id)
{
    for (const std::unique_ptr<ControlWindow>& control : controls) {
        // With duplicate ids the earliest item in the template wins.
        if (control->id == id)
            return control.get();
    }
    return nullptr;
}
