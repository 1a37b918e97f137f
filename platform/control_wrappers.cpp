/*
 * Wraps list box and list view messages in typed calls: arguments are packed into message
 * parameters or an LVITEMA, and the reply is converted back. Text is read into a local buffer that
 * is cut to the reported length.
 */
#include "control_wrappers.h"

#include <string>

CString CListBox::GetText(int index) const
{
    const int length = GetTextLen(index);
    // Stops a failure before the casts to size_t, where -1 would become a huge length.
    if (length < 0)
        return CString();
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessage(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return CString(std::move(text));
}

int CListCtrl::InsertItem(int item, const char* text)
{
    LVITEMA inserted = {};
    inserted.mask = LVIF_TEXT;
    inserted.iItem = item;
    inserted.pszText = const_cast<char*>(text);
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&inserted)));
}

BOOL CListCtrl::GetCheck(int item) const
{
    const auto state = static_cast<UINT>(
        ::SendMessage(m_hWnd, LVM_GETITEMSTATE, static_cast<WPARAM>(item), static_cast<LPARAM>(LVIS_STATEIMAGEMASK)));
    // State image 2 is checked and 1 unchecked; an item with no state image reads as unchecked.
    return (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

BOOL CListCtrl::SetCheck(int item, BOOL check)
{
    LVITEMA state = {};
    // Limits the change to the state image, leaving selection and focus alone.
    state.stateMask = LVIS_STATEIMAGEMASK;
    state.state = INDEXTOSTATEIMAGEMASK(check ? 2 : 1);
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&state)));
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    // Asked with a larger buffer until the text fits.
    for (int capacity = 256;; capacity *= 2) {
        std::string text(static_cast<std::size_t>(capacity), '\0');
        LVITEMA asked = {};
        asked.iSubItem = subItem;
        asked.pszText = text.data();
        asked.cchTextMax = capacity;
        const auto length = static_cast<int>(
            ::SendMessage(m_hWnd, LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&asked)));
        // A reply of 255 for a capacity of 256 may be cut short, so 512 is tried next. A negative
        // reply gives an empty string.
        if (length < capacity - 1) {
            text.resize(static_cast<std::size_t>(std::max(length, 0)));
            return CString(std::move(text));
        }
    }
}
