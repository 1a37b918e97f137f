/*
 * Builds one tab page as a child window: a plain widget gets the template's font and controls,
 * then joins the tab control under the page's caption. The window owns both the controls and the
 * widget.
 */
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
    // The units come from the page's own font, so the controls scale with it.
    m_children = CreateControls(page.items, page.itemCount, this, m_page, BaseUnitsOf(font));
    if (QTabWidget* widget = tabs->Tabs())
        widget->addTab(m_page, DecodeText(text));
}

PageWindow::~PageWindow()
{
    // The controls go first, since deleting the page widget would delete the widgets inside it.
    // |m_page| is null if Qt has already deleted it.
    m_children.clear();
    delete m_page.data();
}

PlatformWindow* PageWindow::FindChild(int childId) const
{
    return FindControl(m_children, childId);
}
