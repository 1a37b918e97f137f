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
