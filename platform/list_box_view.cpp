/*
 * Draws and navigates a one-column list by arithmetic on row numbers. The vertical scroll bar's
 * value is the index of the top row, and together with one shared row height it yields the place
 * of a row, the row under a point and the rows to paint. The row count comes from the model, while
 * type-to-find searches the rows object directly and reports a hit through the selection callback.
 * Layout drops the measured height, so the next use measures it again. Several overrides call
 * QAbstractItemView directly, passing over QListView's own item layout.
 */
#include "list_box_view.h"

#include "list_box_rows.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

ListBoxView::ListBoxView(const ListBoxRows* rows, std::function<void(int)> selectByUser, ListBoxTypeToFind::Owner owner,
                         QWidget* parent)
    : QListView(parent), m_rows(rows), m_selectByUser(std::move(selectByUser)), m_owner(std::move(owner))
{
    // Scrolling per item makes one scroll bar step one row, which TopRow() relies on.
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerItem);
}

void ListBoxView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    if (m_focused)
        m_focused();
}

void ListBoxView::keyboardSearch(const QString& typed)
{
    // -1 stands for no current row, so a fresh search starts at row 0. A result of -1 leaves the
    // selection as it is.
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    const int found = m_typeToFind.Type(typed, current, *m_rows, m_owner);
    if (found >= 0)
        m_selectByUser(found);
}

void ListBoxView::keyPressEvent(QKeyEvent* event)
{
    // Other keys go to the base class, which handles navigation and passes typed characters to
    // keyboardSearch().
    const bool shiftInsert = event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier;
    if (!event->matches(QKeySequence::Paste) && !shiftInsert) {
        QListView::keyPressEvent(event);
        return;
    }
    event->accept();
    const QClipboard* clipboard = QApplication::clipboard();
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    const int found = m_typeToFind.Paste(clipboard ? clipboard->text() : QString(), current, *m_rows, m_owner);
    if (found >= 0)
        m_selectByUser(found);
}

int ListBoxView::Count() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex ListBoxView::Row(int row) const
{
    return model()->index(row, 0, rootIndex());
}

int ListBoxView::TopRow() const
{
    return verticalScrollBar()->value();
}

// Measured on first use and cached until doItemsLayout() clears it. An empty list falls back to
// the font height, and the result is at least 1 because callers divide by it.
int ListBoxView::RowHeight() const
{
    if (m_rowHeight > 0)
        return m_rowHeight;
    // Every row is as high as the first, as in a list of uniform items.
    int height = 0;
    if (Count() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        height = itemDelegate()->sizeHint(option, Row(0)).height();
    }
    m_rowHeight = std::max(height, std::max(fontMetrics().height(), 1));
    return m_rowHeight;
}

int ListBoxView::RowsShown() const
{
    // A row cut off at the bottom is not counted: a viewport 105 pixels high with rows of 20 shows
    // 5.
    return std::max(1, viewport()->height() / RowHeight());
}

QRect ListBoxView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= Count())
        return QRect();
    // Rows scrolled out of view still get a rectangle, outside the viewport: with top row 5 and
    // height 20, row 3 lies at y = -40.
    return QRect(0, (index.row() - TopRow()) * RowHeight(), viewport()->width(), RowHeight());
}

QModelIndex ListBoxView::indexAt(const QPoint& point) const
{
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return QModelIndex();
    const long long row = TopRow() + static_cast<long long>(point.y() / RowHeight());
    // The viewport may reach below the last row; a point there belongs to no item.
    return row < Count() ? Row(static_cast<int>(row)) : QModelIndex();
}

void ListBoxView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.row() >= Count())
        return;
    // Rows added since the last layout must be in the scroll range first.
    executeDelayedItemsLayout();
    const int row = index.row();
    const int shown = RowsShown();
    int top = TopRow();
    switch (hint) {
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        // Makes the row the last whole one: row 20 with 10 rows shown gives top 11, so rows 11 to
        // 20 are in view.
        top = row - shown + 1;
        break;
    case PositionAtCenter:
        top = row - shown / 2;
        break;
    case EnsureVisible:
        if (row < top)
            top = row;
        else if (row >= top + shown)
            top = row - shown + 1;
        break;
    }
    // The scroll bar clamps the value to its range, so a top below 0 or past the last page needs
    // no check here.
    verticalScrollBar()->setValue(top);
}

void ListBoxView::doItemsLayout()
{
    // The font or the first row may have changed, so the height is measured anew before the scroll
    // range is worked out from it.
    m_rowHeight = 0;
    // What every item view does once its items are placed; nothing here
    // walks the rows.
    QAbstractItemView::doItemsLayout();
}

void ListBoxView::updateGeometries()
{
    const int count = Count();
    const int shown = RowsShown();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(shown);
    // The largest top row leaves the last page full: 100 rows with 10 shown scroll from 0 to 90.
    verticalScrollBar()->setRange(0, std::max(0, count - shown));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void ListBoxView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
}

void ListBoxView::scrollContentsBy(int, int)
{
    // The scroll bar counts rows, not pixels, so the distances passed in can't be used to shift
    // the picture; the viewport is repainted instead.
    viewport()->update();
}

int ListBoxView::horizontalOffset() const
{
    return 0;
}

int ListBoxView::verticalOffset() const
{
    return TopRow() * RowHeight();
}

// Moves stop at the first and last rows instead of wrapping round. With no current row, any move
// lands on row 0.
QModelIndex ListBoxView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int count = Count();
    if (count == 0)
        return QModelIndex();
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return Row(0);
    const int row = current.row();
    const int page = std::max(1, viewport()->height() / RowHeight());
    switch (action) {
    case MoveUp:
    case MovePrevious:
        return Row(std::max(row - 1, 0));
    case MoveDown:
    case MoveNext:
        return Row(std::min(row + 1, count - 1));
    case MovePageUp:
        return Row(std::max(row - page, 0));
    case MovePageDown:
        return Row(std::min(row + page, count - 1));
    case MoveHome:
        return Row(0);
    case MoveEnd:
        return Row(count - 1);
    case MoveLeft:
    case MoveRight:
        // One column: nothing lies beside a row.
        return current;
    }
    return current;
}

// Selects each row the rectangle touches, even in part. With height 20 and top row 5, a rectangle
// from y = 30 to 65 selects rows 6 to 8.
void ListBoxView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized().intersected(viewport()->rect());
    const int count = Count();
    if (area.isEmpty() || count == 0) {
        // The empty selection is still sent, so that a command that includes Clear removes the old
        // one.
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    const int first = TopRow() + area.top() / RowHeight();
    const int last = std::min(TopRow() + area.bottom() / RowHeight(), count - 1);
    if (first > last) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(QItemSelection(Row(first), Row(last)), command);
}

QRegion ListBoxView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const int top = TopRow();
    // One row beyond the whole ones, since a partly shown row may follow them. Clipping to this
    // span keeps the work small however long the selected range is.
    const int bottom = top + RowsShown();
    for (const QItemSelectionRange& range : selection) {
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first <= last)
            region += QRect(0, (first - top) * RowHeight(), viewport()->width(), (last - first + 1) * RowHeight());
    }
    return region;
}

void ListBoxView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    scheduleDelayedItemsLayout();
    QAbstractItemView::rowsInserted(parent, start, end);
}

void ListBoxView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // The rows are still in the model at this point, so the layout has to wait until they are
    // gone; otherwise the scroll range would count them.
    scheduleDelayedItemsLayout();
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void ListBoxView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

QSize ListBoxView::viewportSizeHint() const
{
    return QAbstractItemView::viewportSizeHint();
}

void ListBoxView::paintEvent(QPaintEvent* event)
{
    const int count = Count();
    if (count == 0)
        return;
    const int height = RowHeight();
    const int top = TopRow();
    const QRect area = event->rect();
    const int first = top + std::max(area.top(), 0) / height;
    // Only rows touching the exposed area are painted: with height 20 and top row 100, an area
    // from y = 40 to 79 needs rows 102 and 103.
    const int last = std::min(top + area.bottom() / height, count - 1);
    if (first > last)
        return;
    // Must come before the loop, so that the texts are fetched as one run and not row by row.
    m_rows->Prepare(first, last - first + 1);

    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const QStyle::State state = base.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const bool alternate = alternatingRowColors();
    QPainter painter(viewport());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = Row(row);
        // A fresh copy for each row keeps the selected, focus and alternate flags of one row from
        // carrying over to the next.
        QStyleOptionViewItem option = base;
        option.rect = QRect(0, (row - top) * height, viewport()->width(), height);
        option.state = state;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            option.palette.setCurrentColorGroup(isActiveWindow() ? QPalette::Active : QPalette::Inactive);
        }
        if (focus && current == index)
            option.state |= QStyle::State_HasFocus;
        // Goes by the row's index, not its place on screen, so a row keeps its shade while
        // scrolling.
        if (alternate && (row & 1))
            option.features |= QStyleOptionViewItem::Alternate;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}
