#pragma once

// A list box: a list view over a model of packed 8-bit strings. Items are
// added and read with the list box messages; the selection is a single
// item. A change of selection the user makes is told to the dialog with
// LBN_SELCHANGE when the list has the notify style; changes the program
// makes are not.
//
// While redrawing is switched off (WM_SETREDRAW false) the model changes
// without telling the view, which catches up once when redrawing is on
// again: filling a million items costs no per-item view work.

#include "control_window.h"
#include "list_box_strings.h"

class ListBoxModel;
class QListView;

class ListBoxWindow : public ControlWindow
{
public:
    ListBoxWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client);
    ~ListBoxWindow() override;

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const ListBoxStrings& Items() const { return m_items; }

    // Selects the item at |row| as the user would, notifying the dialog.
    void SelectByUser(int row);

private:
    QListView* View() const;
    int Selection() const;
    void SetSelection(int row);
    // Moves the caret to |row| without selecting it, and shows it.
    void SetCaret(int row);
    int InsertAt(int index, const char* text);
    void SetRedraw(bool on);

    ListBoxStrings m_items;
    ListBoxModel* m_model;
    bool m_frozen = false;
    bool m_emptiedWhileFrozen = false;
    int m_programmatic = 0;
};
