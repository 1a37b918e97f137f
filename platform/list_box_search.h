#pragma once

// Type-to-find in a list box: what the user types jumps to the row whose
// text equals it, else to the first row that begins with it, as list boxes
// do. A pause starts a new search, and the same letter typed again and
// again steps through the rows that begin with it.
//
// This is the list box's whole interface for finding text: the view hands
// each typed text to Find together with the current row and the rows, and
// selects the row it answers. An owner that finds rows its own way (as a
// list box that wants keyboard input asks its owner) replaces this call and
// nothing else.

#include <QElapsedTimer>
#include <QString>

class ListBoxRows;

class ListBoxTypeToFind
{
public:
    // The row |typed| leads to from |current| (-1 for none), or -1 to stay.
    int Find(const QString& typed, int current, const ListBoxRows& rows);

private:
    QString m_prefix;
    QElapsedTimer m_sinceLastKey;
};
