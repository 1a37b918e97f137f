#pragma once

// A page of a tab control made from a dialog template: a child window
// holding the template's controls, whose caption is the tab's title. Apart
// from the tab control, which the factory of controls makes: a page makes
// controls itself.

#include "control_factory.h"
#include "platform_window.h"

class TabWindow;
struct DialogTemplate;

class PageWindow : public PlatformWindow
{
public:
    PageWindow(const DialogTemplate& page, PlatformWindow* sheet, TabWindow* tabs);
    ~PageWindow() override;

    QWidget* Widget() const override { return m_page; }
    PlatformWindow* FindChild(int id) const override;

private:
    QPointer<QWidget> m_page;
    Controls m_children;
};
