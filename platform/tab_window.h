#pragma once

// A tab control: pages on top of one another, one shown at a time, chosen
// by their tabs.

#include "control_window.h"

#include <vector>

struct DialogTemplate;

class QTabWidget;

class TabWindow : public ControlWindow
{
public:
    TabWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);

    QTabWidget* Tabs() const;
};

// A page of a tab control made from a dialog template: a child window
// holding the template's controls, whose caption is the tab's title.
class PageWindow : public PlatformWindow
{
public:
    PageWindow(const DialogTemplate& page, PlatformWindow* sheet, TabWindow* tabs);
    ~PageWindow() override;

    QWidget* Widget() const override { return m_page; }
    PlatformWindow* FindChild(int id) const override;

private:
    QPointer<QWidget> m_page;
    std::vector<std::unique_ptr<ControlWindow>> m_children;
};
