#pragma once

// The view of a list box: rows of one height, one under the other, placed
// by arithmetic. Showing, emptying or refilling a list of millions of rows
// costs no work per row; painting asks for the texts of the rows it shows
// and nothing else. It scrolls by whole rows, as list boxes do.
//
// It stays a QListView to the rest of the program (its class, its
// accessibility as a list of items with their texts), but places its rows
// itself instead of letting QListView lay out every row in turn.

#include "list_box_search.h"

#include <QListView>

#include <functional>
#include <utility>

class ListBoxRows;

class ListBoxView : public QListView
{
public:
    // |rows| are the texts the model shows; |selectByUser| selects a row as
    // the user does, for type-to-find, which asks |owner| first.
    ListBoxView(const ListBoxRows* rows, std::function<void(int)> selectByUser, ListBoxTypeToFind::Owner owner,
                QWidget* parent);

    // |focused| is called each time the list takes the keyboard focus.
    void SetFocusHandler(std::function<void()> focused) { m_focused = std::move(focused); }

    void keyboardSearch(const QString& typed) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;

protected:
    // Ctrl+V and Shift+Insert find the clipboard's first line.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    QSize viewportSizeHint() const override;

private:
    int Count() const;
    int TopRow() const;
    int RowHeight() const;
    // Rows that fit the viewport whole; at least one.
    int RowsShown() const;
    QModelIndex Row(int row) const;

    const ListBoxRows* m_rows;
    std::function<void(int)> m_selectByUser;
    ListBoxTypeToFind::Owner m_owner;
    ListBoxTypeToFind m_typeToFind;
    std::function<void()> m_focused;
    // Measured from the first row when the rows are laid out; 0 until then.
    mutable int m_rowHeight = 0;
};
