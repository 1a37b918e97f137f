/*
 * Adjusts the standard buttons of a property sheet once they exist, leaving Cancel as the one way
 * out.
 */
#include "dict_property_sheet.h"

IMPLEMENT_DYNAMIC(CDictPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CDictPropertySheet, CPropertySheet)
END_MESSAGE_MAP()

CDictPropertySheet::CDictPropertySheet(const char* caption, CWnd* parent, UINT startPage)
    : CPropertySheet(caption, parent, startPage)
{
}

CDictPropertySheet::~CDictPropertySheet() = default;

BOOL CDictPropertySheet::OnInitDialog()
{
    // Runs first because GetDlgItem finds the buttons only after the base class has set up the
    // sheet.
    const BOOL result = CPropertySheet::OnInitDialog();
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->ShowWindow(SW_HIDE);
        // Disabled as well as hidden, so that the keyboard cannot reach it.
        ok->EnableWindow(false);
    }
    if (CWnd* help = GetDlgItem(IDHELP)) {
        help->ShowWindow(SW_HIDE);
        help->EnableWindow(false);
    }
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->SetWindowText("Close");
    return result;
}
