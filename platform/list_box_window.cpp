/*
 * Answers the list box messages for a Qt list view. A message enters at DefaultProc, which changes
 * the rows or the selection through the helpers above it. ListBoxModel tells the view of the
 * change, and the view reads the rows back through Count and Text. Those take them from the list's
 * own strings or from a window of pointers the parent fills on request. Two members steer nearly
 * every step: m_frozen marks a model reset held open while redrawing is off, and m_programmatic is
 * above zero while a change must not be reported to the dialog.
 */
#include "list_box_window.h"

#include "list_box_owner_data.h"
#include "list_box_view.h"
#include "resource_types.h"
#include "text_codec.h"
#include "win_styles.h"

#include <QAbstractListModel>

#include <algorithm>

// Stores no rows itself: each count and text is read from the ListBoxRows when the view asks. A
// change to the rows therefore has to sit between the matching begin and end calls, or the view
// works with stale positions.
class ListBoxModel : public QAbstractListModel
{
public:
    explicit ListBoxModel(const ListBoxRows* rows) : m_rows(rows) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A valid parent is a row of this flat list, and rows have no children.
        return parent.isValid() ? 0 : m_rows->Count();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows->Count())
            return QVariant();
        const std::string_view text = m_rows->Text(index.row());
        return DecodeText(text.data(), text.size());
    }

    // The model's own notifications, for the list box window.
    using QAbstractListModel::beginInsertRows;
    using QAbstractListModel::beginRemoveRows;
    using QAbstractListModel::beginResetModel;
    using QAbstractListModel::endInsertRows;
    using QAbstractListModel::endRemoveRows;
    using QAbstractListModel::endResetModel;

private:
    const ListBoxRows* m_rows;
};

namespace {

// The owner is asked for this many rows at a time when one row is wanted
// (for accessibility or LB_GETTEXT, which tend to go row after row), and
// while a search runs through the rows.
const int kFetchedAround = 64;
const int kSearchBatch = 4096;

unsigned char Folded(char c)
{
    // Only A to Z are folded, so 'B' (66) becomes 98, while bytes above 127 stay as they are. The
    // unsigned result makes those sort after ASCII instead of before it.
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// Orders by the first differing folded byte, then by length. "abc" against "ABD" gives -1 because
// 99 is less than 100; "ab" against "ABC" agrees over two bytes and gives -1 as the shorter.
int CompareFolded(std::string_view left, std::string_view right)
{
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (Folded(left[i]) != Folded(right[i]))
            return Folded(left[i]) < Folded(right[i]) ? -1 : 1;
    }
    return left.size() < right.size() ? -1 : left.size() > right.size() ? 1 : 0;
}

} // namespace

ListBoxWindow::ListBoxWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client)
    : ControlWindow(item, dialog), m_model(new ListBoxModel(this))
{
    // The dialog is asked first for the row a typed or pasted text leads to.
    const auto askOwner = [this](const QString& text, bool pasted) {
        // Held in a named variable because the request points into these bytes, which must live
        // until SendMessage returns.
        const QByteArray utf8 = text.toUtf8();
        TEXTTOITEM request = {utf8.constData(), pasted};
        return SendMessage(parent, WM_TEXTTOITEM, 0, reinterpret_cast<LPARAM>(&request));
    };
    auto* view = new ListBoxView(
        this, [this](int row) { SelectByUser(row); }, askOwner, client);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    view->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The view owns the model from here on, which is why the destructor has nothing to delete.
    m_model->setParent(view);
    // Has to precede the connection below: setModel gives the view a new selection model, and the
    // signal must come from that one.
    view->setModel(m_model);
    // Told once the selection itself has changed, so that the dialog reads
    // the new one.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [this](const QItemSelection& selected) {
                         // An empty |selected| means rows were only deselected, which is not
                         // reported.
                         if (m_programmatic == 0 && !selected.isEmpty() && (style & LBS_NOTIFY))
                             Notify(LBN_SELCHANGE);
                     });
    view->SetFocusHandler([this] {
        if (style & LBS_NOTIFY)
            Notify(LBN_SETFOCUS);
    });
    Adopt(view);
}

ListBoxWindow::~ListBoxWindow() = default;

int ListBoxWindow::Count() const
{
    return m_ownerRows ? m_ownerCount : m_items.Count();
}

// Replaces the whole fetched window, clipped to the owner's rows. With 100 rows, a request for 64
// from -22 becomes 0 to 63, and one for 64 from 63 becomes the 37 rows 63 to 99. A start past the
// end leaves the window empty and asks nothing.
void ListBoxWindow::Fetch(int first, int count) const
{
    first = std::max(first, 0);
    count = std::min(count, m_ownerCount - first);
    // Sized before the request, since the owner writes its pointers straight into this array.
    // Entries it leaves alone stay null, and readers take them as empty texts.
    m_fetched.assign(static_cast<std::size_t>(std::max(count, 0)), nullptr);
    m_fetchedFirst = first;
    if (count <= 0)
        return;
    NMLBDISPINFO request{
        {const_cast<ListBoxWindow*>(this), static_cast<UINT_PTR>(id), LBN_GETDISPINFO}, first, count, m_fetched.data()};
    SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&request));
}

// Expects a row from 0 to Count() - 1; callers check that first. For an own item the result points
// into m_itemText, so the next such call overwrites it.
std::string_view ListBoxWindow::Text(int row) const
{
    if (!m_ownerRows) {
        m_itemText = m_items.At(row);
        return m_itemText;
    }
    const int fetched = static_cast<int>(m_fetched.size());
    // The window is placed around the row so that steps in either direction stay inside it: row
    // 100 of a long list fetches 68 to 131.
    if (row < m_fetchedFirst || row >= m_fetchedFirst + fetched)
        Fetch(row - kFetchedAround / 2, kFetchedAround);
    const char* text = m_fetched[static_cast<std::size_t>(row - m_fetchedFirst)];
    return text ? text : "";
}

void ListBoxWindow::Prepare(int first, int count) const
{
    const int fetched = static_cast<int>(m_fetched.size());
    // Refetches unless the whole range is already held. Unlike Text, it asks for exactly the given
    // rows, with none around them.
    if (m_ownerRows && (first < m_fetchedFirst || first + count > m_fetchedFirst + fetched))
        Fetch(first, count);
}

int ListBoxWindow::FindFrom(int start, const std::function<bool(const char*)>& matches) const
{
    // The store's decoded items end in a terminator.
    if (!m_ownerRows)
        return m_items.FindFrom(start, [&matches](std::string_view item) { return matches(item.data()); });
    const int count = m_ownerCount;
    if (count == 0)
        return -1;
    start = std::clamp(start, 0, count - 1);
    // From |start| to the end, then from the first row up to |start|.
    const int spans[2][2] = {{start, count}, {0, start}};
    // The row at |start| is tried first. With 10000 rows and |start| 5000, the batches begin at
    // 5000, 9096, 0 and 4096, the second and fourth holding 904 rows. Each Fetch discards the
    // batch before it.
    for (const auto& span : spans) {
        for (int first = span[0]; first < span[1]; first += kSearchBatch) {
            const int batch = std::min(kSearchBatch, span[1] - first);
            Fetch(first, batch);
            for (int i = 0; i < batch; ++i) {
                const char* text = m_fetched[static_cast<std::size_t>(i)];
                if (matches(text ? text : ""))
                    return first + i;
            }
        }
    }
    return -1;
}

QListView* ListBoxWindow::View() const
{
    return qobject_cast<QListView*>(Widget());
}

int ListBoxWindow::Selection() const
{
    const QListView* view = View();
    // While frozen the model is in the middle of a reset, so the view's indexes cannot be relied
    // on.
    if (!view || m_frozen)
        return LB_ERR;
    const QModelIndex current = view->currentIndex();
    // The current row need not be selected, as SetCaret moves it without selecting.
    if (!current.isValid() || !view->selectionModel()->isSelected(current))
        return LB_ERR;
    return current.row();
}

void ListBoxWindow::SetSelection(int row)
{
    QListView* view = View();
    if (!view || m_frozen)
        return;
    // A counter rather than a flag, so that a nested section ending does not switch the
    // notification back on for the outer one.
    ++m_programmatic;
    if (row < 0 || row >= Count()) {
        // A row out of range, such as -1, removes the selection.
        view->selectionModel()->clear();
    } else {
        const QModelIndex index = m_model->index(row);
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        view->scrollTo(index);
    }
    --m_programmatic;
}

void ListBoxWindow::SetCaret(int row)
{
    QListView* view = View();
    if (!view || m_frozen)
        return;
    ++m_programmatic;
    const QModelIndex index = m_model->index(row);
    // NoUpdate moves the current index and leaves the selection alone.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    view->scrollTo(index);
    --m_programmatic;
}

// Leaves m_programmatic untouched, unlike SetSelection, so the selectionChanged handler reports
// the new row to the dialog.
void ListBoxWindow::SelectByUser(int row)
{
    QListView* view = View();
    if (!view || m_frozen || row < 0 || row >= Count())
        return;
    const QModelIndex index = m_model->index(row);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // A word found comes with the words on either side of it in view: when
    // one of them is not, it comes to the middle, rather than to the
    // bottom row with those after it hidden.
    const QRect viewport = view->viewport()->rect();
    bool neighboursShown = true;
    for (const int neighbour : {row - 1, row, row + 1}) {
        if (neighbour < 0 || neighbour >= m_items.Count())
            continue;
        const QRect shown = view->visualRect(m_model->index(neighbour));
        neighboursShown = neighboursShown && viewport.contains(shown.topLeft()) &&
                          viewport.contains(shown.bottomLeft());
    }
    view->scrollTo(index, neighboursShown ? QAbstractItemView::EnsureVisible : QAbstractItemView::PositionAtCenter);
}

int ListBoxWindow::InsertAt(int index, const char* text)
{
    if (m_ownerRows)
        return LB_ERR;
    const std::string_view item = text ? text : "";
    // Any index outside the list means the end: with 5 items, both -1 and 9 give row 5.
    const int row = index < 0 || index > m_items.Count() ? m_items.Count() : index;
    // The open reset already covers this change, so no insert notification may be sent inside it.
    if (m_frozen) {
        m_items.Insert(row, item);
        return row;
    }
    ++m_programmatic;
    m_model->beginInsertRows(QModelIndex(), row, row);
    m_items.Insert(row, item);
    m_model->endInsertRows();
    --m_programmatic;
    return row;
}

void ListBoxWindow::SetOwnerCount(int count)
{
    ++m_programmatic;
    if (!m_frozen)
        m_model->beginResetModel();
    m_ownerRows = true;
    m_ownerCount = count;
    // The held pointers belong to the previous rows, so they are dropped even when the count stays
    // the same.
    m_fetched.clear();
    m_fetchedFirst = 0;
    if (!m_frozen)
        m_model->endResetModel();
    --m_programmatic;
}

void ListBoxWindow::SetRedraw(bool on)
{
    // Returns when the state is already the wanted one. A repeated call would otherwise begin or
    // end the model reset twice and leave the pair unbalanced.
    if (on == !m_frozen)
        return;
    ++m_programmatic;
    if (on) {
        // Cleared before the reset ends, so that anything run by that signal finds the list usable
        // again.
        m_frozen = false;
        m_model->endResetModel();
        // A list emptied and filled again shows its first items.
        if (m_emptiedWhileFrozen) {
            m_emptiedWhileFrozen = false;
            if (QListView* view = View())
                view->scrollToTop();
        }
    } else {
        m_model->beginResetModel();
        m_frozen = true;
    }
    --m_programmatic;
    if (QListView* view = View())
        view->setUpdatesEnabled(on);
}

LRESULT ListBoxWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (message) {
    case LB_INSERTSTRING:
        // Going through the signed pointer-sized type keeps -1 as -1, which InsertAt takes as the
        // end.
        return InsertAt(static_cast<int>(static_cast<std::intptr_t>(wParam)), text);
    case LB_ADDSTRING: {
        if (m_ownerRows)
            return LB_ERR;
        // With the sort style an added item goes to its place in the order,
        // letters compared without regard to case.
        int row = m_items.Count();
        if (style & LBS_SORT) {
            const std::string_view item = text ? text : "";
            row = 0;
            // Equal texts are passed over, so a new item lands after its equals: "pear" added to
            // "apple", "Pear" gets row 2. The scan relies on the items being in order already,
            // which LB_INSERTSTRING does not ensure.
            while (row < m_items.Count() && CompareFolded(m_items.At(row), item) <= 0)
                ++row;
        }
        return InsertAt(row, text);
    }
    case LB_DELETESTRING: {
        const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
        if (m_ownerRows || row < 0 || row >= m_items.Count())
            return LB_ERR;
        ++m_programmatic;
        if (!m_frozen)
            m_model->beginRemoveRows(QModelIndex(), row, row);
        m_items.Erase(row);
        if (!m_frozen)
            m_model->endRemoveRows();
        --m_programmatic;
        return m_items.Count();
    }
    case LB_RESETCONTENT:
        ++m_programmatic;
        if (!m_frozen)
            m_model->beginResetModel();
        m_items.Clear();
        // Back to own items, so that strings can be added again after the owner's rows were shown.
        m_ownerRows = false;
        m_ownerCount = 0;
        m_fetched.clear();
        m_fetchedFirst = 0;
        if (!m_frozen)
            m_model->endResetModel();
        // While frozen, the scroll to the top is left to SetRedraw.
        m_emptiedWhileFrozen = m_frozen;
        if (QListView* view = View(); view && !m_frozen)
            view->scrollToTop();
        --m_programmatic;
        return 0;
    case LB_SETCOUNT: {
        // Only a list without items of its own takes its owner's rows.
        const auto count = static_cast<std::intptr_t>(wParam);
        // Checked at full width, before the cast to int could cut the number. A count of 0 is
        // accepted and still switches to the owner's rows.
        if (m_items.Count() > 0 || count < 0 || count > INT32_MAX)
            return LB_ERR;
        SetOwnerCount(static_cast<int>(count));
        return 0;
    }
    case LB_GETCOUNT:
        return Count();
    case LB_GETCURSEL:
        return Selection();
    case LB_SETCURSEL: {
        const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
        SetSelection(row);
        // Row -1 clears the selection and yet returns LB_ERR.
        return row >= 0 && row < Count() ? row : LB_ERR;
    }
    case LB_GETTEXTLEN:
    case LB_GETTEXT: {
        const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
        if (row < 0 || row >= Count())
            return LB_ERR;
        const std::string_view item = Text(row);
        // The length returned leaves out the terminator, so the buffer needs one byte more: "abc"
        // returns 3 and writes 4.
        if (message == LB_GETTEXT && lParam) {
            char* buffer = reinterpret_cast<char*>(lParam);
            item.copy(buffer, item.size());
            buffer[item.size()] = '\0';
        }
        return static_cast<LRESULT>(item.size());
    }
    case LB_SETCARETINDEX: {
        const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
        if (row < 0 || row >= Count())
            return LB_ERR;
        SetCaret(row);
        return 0;
    }
    case WM_SETREDRAW:
        SetRedraw(wParam != 0);
        return 0;
    }
    return ControlWindow::DefaultProc(message, wParam, lParam);
}
