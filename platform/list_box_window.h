#pragma once

// A list box: a list view over the list's rows. Rows are either the list's
// own items, added and read with the list box messages and kept as packed
// 8-bit strings, or its owner's (list_box_owner_data.h): then the list box
// keeps only their number and asks its owner for the texts it needs. The
// selection is a single row. A change of selection the user makes is told
// to the dialog with LBN_SELCHANGE when the list has the notify style;
// changes the program makes are not.
//
// While redrawing is switched off (WM_SETREDRAW false) the rows change
// without telling the view, which catches up once when redrawing is on
// again. The view places rows by arithmetic (list_box_view.h), so neither a
// fill nor a refill costs work per row beyond storing an item.

#include "control_window.h"
#include "list_box_rows.h"
#include "list_box_strings.h"

#include <vector>

class ListBoxModel;
class QListView;

class ListBoxWindow : public ControlWindow, private ListBoxRows
{
public:
    ListBoxWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);
    ~ListBoxWindow() override;

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The list's own items; empty while it shows its owner's rows.
    const ListBoxStrings& Items() const { return m_items; }

    // The rows shown, the owner's or the list's own.
    const ListBoxRows& Rows() const { return *this; }

    // Whether the rows are the owner's.
    bool HasOwnerRows() const { return m_ownerRows; }

    // Selects the item at |row| as the user would, notifying the dialog.
    void SelectByUser(int row);

private:
    // The rows, as ListBoxRows.
    int Count() const override;
    std::string_view Text(int row) const override;
    void Prepare(int first, int count) const override;
    int FindFrom(int start, const std::function<bool(const char*)>& matches) const override;

    // Asks the owner for the texts of |count| rows from |first| on, into
    // the fetched rows.
    void Fetch(int first, int count) const;
    void SetOwnerCount(int count);

    QListView* View() const;
    int Selection() const;
    void SetSelection(int row);
    // Moves the caret to |row| without selecting it, and shows it.
    void SetCaret(int row);
    int InsertAt(int index, const char* text);
    void SetRedraw(bool on);

    ListBoxStrings m_items;
    bool m_ownerRows = false;
    int m_ownerCount = 0;
    // The owner's texts of the rows asked for last, from m_fetchedFirst on.
    mutable std::vector<const char*> m_fetched;
    mutable int m_fetchedFirst = 0;
    // The text Text() returned last for one of the list's own items.
    mutable std::string m_itemText;
    ListBoxModel* m_model;
    bool m_frozen = false;
    bool m_emptiedWhileFrozen = false;
    int m_programmatic = 0;
};
