/*
 * Fetches a list box item's text in two messages: length, then bytes.
 */
#include "control_wrappers.h"

#include <string>

CString CListBox::GetText(int index) const
{
    const int length = GetTextLen(index);
    if (length < 0)
        return CString();
    // The extra byte holds the terminating zero, dropped again below.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessage(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return CString(std::move(text));
}
