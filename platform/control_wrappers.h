#pragma once

// The framework objects for the standard controls. They add the control's
// own operations to CWnd; every one is a message to the control's window.

#include "wnd.h"

class CButton : public CWnd
{
public:
    int GetCheck() const { return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)); }
    void SetCheck(int state) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(state)); }
};

class CEdit : public CWnd
{
};

class CListBox : public CWnd
{
public:
    int GetCount() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0)); }
    int GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETCURSEL, 0, 0)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
    int InsertString(int index, const char* text)
    {
        return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
    }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    // Makes the list show |count| rows whose texts its owner gives
    // (list_box_owner_data.h).
    int SetCount(int count) { return static_cast<int>(SendMessage(LB_SETCOUNT, static_cast<WPARAM>(count))); }
    int GetTextLen(int index) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0)); }
    // The item at |index| as a string; empty when there is none.
    CString GetText(int index) const;
};

class CProgressCtrl : public CWnd
{
};

// A list view in list mode: items with a text each and, with the extended
// style LVS_EX_CHECKBOXES, a check box each.
class CListCtrl : public CWnd
{
public:
    DWORD SetExtendedStyle(DWORD style)
    {
        return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
    }
    int GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETITEMCOUNT, 0, 0)); }
    // Inserts an item with |text| before |item| (at the end when past it);
    // returns its index, or -1.
    int InsertItem(int item, const char* text);
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
    BOOL GetCheck(int item) const;
    BOOL SetCheck(int item, BOOL check = TRUE);
    // The item's text; empty when there is none.
    CString GetItemText(int item, int subItem) const;
};
