#pragma once

// Property sheets: a dialog of tabbed pages, each page made from a dialog
// template whose caption is its tab's title, above a row of buttons: OK,
// Cancel, Apply unless the header's flags say PSH_NOAPPLYNOW, and Help when
// they say PSH_HASHELP. The buttons are controls of the sheet with the ids
// IDOK, IDCANCEL, ID_APPLY_NOW and IDHELP, so a sheet can hide or rename
// them in OnInitDialog. The first page shown is the header's start page.

#include "dialog.h"

#include <memory>
#include <vector>

const int ID_APPLY_NOW = 0x3021;

class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)

public:
    explicit CPropertyPage(UINT templateId);
    ~CPropertyPage() override;
};

class CPropertySheet : public CDialog
{
    DECLARE_DYNAMIC(CPropertySheet)

public:
    explicit CPropertySheet(const char* caption = nullptr, CWnd* parent = nullptr, UINT startPage = 0);
    ~CPropertySheet() override;

    // Adds |page|, which must live as long as the sheet shows.
    void AddPage(CPropertyPage* page);
    // The index of the page shown, or -1 when the sheet is not shown.
    int GetActiveIndex() const;

    struct Header
    {
        DWORD dwFlags;
        UINT nStartPage;
    };
    Header m_psh;

protected:
    const DialogTemplate* FindTemplate() override;
    void OnWindowCreated() override;
    // The pages go with the sheet's window.
    void OnWindowGone() override;

private:
    struct Layout;
    std::string m_caption;
    std::vector<CPropertyPage*> m_pages;
    std::unique_ptr<Layout> m_layout;
};
