/*
 * Makes a tabbed dialog from a template built in memory. FindTemplate measures the page templates
 * and lays out a tab control above a row of buttons. OnWindowCreated then makes a PageWindow for
 * each page whose template is found and ties the page object to it. Both use |m_layout|, which
 * holds the template's data and the page windows, so FindTemplate has to run first. OnWindowGone
 * drops the page windows again.
 */
#include "property_sheet.h"

#include "control_classes.h"
#include "dialog_window.h"
#include "page_window.h"
#include "resource_types.h"
#include "tab_window.h"
#include "win_styles.h"

#include <QTabWidget>

#include <algorithm>

namespace {

const int kTabControlId = 0x3020;
const int kMargin = 4;
const int kTabsHeight = 16; // dialog units the tab row takes above a page
const int kButtonWidth = 50;
const int kButtonHeight = 14;
const int kButtonGap = 4;

} // namespace

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId)
{
}

CPropertyPage::~CPropertyPage() = default;

// Owns the storage that the sheet's template points into, so it has to live as long as that
// template is in use.
struct CPropertySheet::Layout
{
    DialogTemplate sheet;
    std::vector<DialogItemTemplate> items;
    std::vector<std::unique_ptr<PageWindow>> pages;
};

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT startPage)
    : CDialog(0, parent), m_psh{0, startPage}, m_caption(caption ? caption : "")
{
}

CPropertySheet::~CPropertySheet()
{
    // Done here, while virtual calls still reach this class's OnWindowGone and |m_layout| still
    // exists; in a base destructor neither would hold.
    DestroyWindow();
}

// Only the pointer is kept, and null is ignored. Tabs are made in OnWindowCreated, so a page added
// after that gets none.
void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (page)
        m_pages.push_back(page);
}

int CPropertySheet::GetActiveIndex() const
{
    auto* tabs = IsWindow(m_hWnd) ? dynamic_cast<TabWindow*>(m_hWnd->FindChild(kTabControlId)) : nullptr;
    return tabs && tabs->Tabs() ? tabs->Tabs()->currentIndex() : -1;
}

const DialogTemplate* CPropertySheet::FindTemplate()
{
    // The sheet is as large as its largest page, in the first page's font.
    int width = 0;
    int height = 0;
    const char* fontName = "MS Sans Serif";
    int fontSize = 8;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const DialogTemplate* page = FindDialogTemplate(static_cast<int>(m_pages[i]->m_nIDTemplate));
        // A page without a template adds nothing to the size and gets no tab later, so the tabs
        // after it move up by one.
        if (!page)
            continue;
        width = std::max(width, page->cx);
        height = std::max(height, page->cy);
        if (i == 0 && page->fontName && *page->fontName) {
            fontName = page->fontName;
            fontSize = page->fontPointSize;
        }
    }

    // Replacing the layout also destroys any page windows held by an earlier one.
    m_layout = std::make_unique<Layout>();
    // For a largest page of 200 by 100 units, the tab control is 208 by 120 and the buttons start
    // at 4 + 120 + 4 = 128. The sheet comes to 216 by 146.
    const int tabsWidth = width + 2 * kMargin;
    const int tabsHeight = height + kTabsHeight + kMargin;
    const int buttonsTop = kMargin + tabsHeight + kMargin;
    const DWORD child = WS_CHILD | WS_VISIBLE;
    // The template keeps this bare pointer, so the name behind it has to outlive the layout.
    const char* const tabClass = ControlClassName(ControlKind::kTab).data();
    m_layout->items.push_back({tabClass, "", kTabControlId, kMargin, kMargin, tabsWidth, tabsHeight, child | WS_TABSTOP, 0});

    struct Button
    {
        const char* text;
        int id;
        DWORD style;
    };
    std::vector<Button> buttons = {{"OK", IDOK, BS_DEFPUSHBUTTON}, {"Cancel", IDCANCEL, BS_PUSHBUTTON}};
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
        buttons.push_back({"&Apply", ID_APPLY_NOW, BS_PUSHBUTTON | WS_DISABLED});
    if (m_psh.dwFlags & PSH_HASHELP)
        buttons.push_back({"Help", IDHELP, BS_PUSHBUTTON});
    // Aligns the row with the tab control's right edge; the last gap is added back because no
    // button follows it. With |tabsWidth| 208 and three buttons, |left| is 4 + 208 - 162 + 4 = 54,
    // and the row ends at 212.
    int left = kMargin + tabsWidth - static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) + kButtonGap;
    const char* const buttonClass = ControlClassName(ControlKind::kButton).data();
    for (const Button& button : buttons) {
        m_layout->items.push_back({buttonClass, button.text, button.id, left, buttonsTop, kButtonWidth, kButtonHeight,
                                   child | WS_TABSTOP | button.style, 0});
        left += kButtonWidth + kButtonGap;
    }

    // Filled in after the last push_back, since a growing vector would move the array that |items|
    // points to. The caption is borrowed from |m_caption|, which must not change while the
    // template is in use.
    m_layout->sheet = {0,
                       true,
                       0,
                       0,
                       tabsWidth + 2 * kMargin,
                       buttonsTop + kButtonHeight + kMargin,
                       WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                       0,
                       m_caption.c_str(),
                       fontName,
                       fontSize,
                       m_layout->items.data(),
                       m_layout->items.size()};
    return &m_layout->sheet;
}

void CPropertySheet::OnWindowCreated()
{
    auto* tabs = dynamic_cast<TabWindow*>(m_hWnd->FindChild(kTabControlId));
    if (!tabs)
        return;
    for (CPropertyPage* page : m_pages) {
        const DialogTemplate* pageTemplate = FindDialogTemplate(static_cast<int>(page->m_nIDTemplate));
        if (!pageTemplate)
            continue;
        // The constructor adds the tab, so tabs follow the order of |m_pages|. The page object
        // gets its window before OnInitDialog, which may need the controls.
        m_layout->pages.push_back(std::make_unique<PageWindow>(*pageTemplate, m_hWnd, tabs));
        page->SubclassWindow(m_layout->pages.back().get());
        page->OnInitDialog();
    }
    // A start page past the end selects the last tab: 5 with three tabs becomes 2. With no tabs
    // the index is -1.
    if (QTabWidget* widget = tabs->Tabs())
        widget->setCurrentIndex(std::min<int>(static_cast<int>(m_psh.nStartPage), widget->count() - 1));
}

void CPropertySheet::OnWindowGone()
{
    CDialog::OnWindowGone();
    // Only the page windows go; the template data stays until the next FindTemplate. |m_layout| is
    // null if no template was ever built.
    if (m_layout)
        m_layout->pages.clear();
}
