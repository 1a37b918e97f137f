#pragma once

// Type-to-find in a list box: what the user types jumps to the row whose
// text equals it, else to the first row that begins with it, as list boxes
// do. A pause starts a new search, and the same letter typed again and
// again steps through the rows that begin with it. Ctrl+V and Shift+Insert
// look up the clipboard's first line as if it had been typed.
//
// This is the list box's whole interface for finding text: the view hands
// each typed or pasted text to Type or Paste with the current row and the
// rows, and selects the row they answer. The owner is asked first
// (WM_TEXTTOITEM, win_messages.h) with all that was typed since the last
// pause; the list box's own search runs only when it answers TTI_DEFAULT.

#include "win_types.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

class ListBoxRows;

class ListBoxTypeToFind
{
public:
    // What the owner answers for a text typed or pasted: a row to select,
    // TTI_DEFAULT for the list box's own search, TTI_HANDLED for nothing.
    using Owner = std::function<LRESULT(const QString& text, bool pasted)>;

    // The row |typed| leads to from |current| (-1 for none), or -1 to stay.
    int Type(const QString& typed, int current, const ListBoxRows& rows, const Owner& owner);

    // The same for the first line of |clipboard|, after a pause.
    int Paste(const QString& clipboard, int current, const ListBoxRows& rows, const Owner& owner);

private:
    // The list box's own search for |wanted|, in its search form.
    static int Search(const QString& wanted, bool fresh, bool stepping, int current, const ListBoxRows& rows);

    QString m_prefix;
    QElapsedTimer m_sinceLastKey;
};
