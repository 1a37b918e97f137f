#include "page_window.h"

#include "control_factory.h"
#include "control_window.h"
#include "dialog_units.h"
#include "resource_types.h"
#include "tab_window.h"
#include "text_codec.h"
#include "win_styles.h"

#include <QTabWidget>

PageWindow::PageWindow(const DialogTemplate& page, PlatformWindow* sheet, TabWindow* tabs)
    : PlatformWindow(page.style | WS_CHILD, page.exStyle, 0, sheet), m_page(new QWidget)
{
    text = page.caption ? page.caption : "";
    BindWidget(m_page, this);
    const QFont font = TemplateFont(page.fontName, page.fontPointSize);
    m_page->setFont(font);
    const DialogBaseUnits units = BaseUnitsOf(font);
    for (std::size_t i = 0; i < page.itemCount; ++i) {
        const DialogItemTemplate& item = page.items[i];
        std::unique_ptr<ControlWindow> control = CreateControl(item, this, m_page);
        control->Widget()->setGeometry(DialogUnitsToPixels(item.x, item.y, item.cx, item.cy, units));
        control->Widget()->setVisible(item.style & WS_VISIBLE);
        m_children.push_back(std::move(control));
    }
    if (QTabWidget* widget = tabs->Tabs())
        widget->addTab(m_page, DecodeText(text));
}

PageWindow::~PageWindow()
{
    m_children.clear();
    delete m_page.data();
}

PlatformWindow* PageWindow::FindChild(int childId) const
{
    for (const std::unique_ptr<ControlWindow>& child : m_children) {
        if (child->id == childId)
            return child.get();
    }
    return nullptr;
}
