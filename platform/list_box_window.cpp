#include "list_box_window.h"

#include "resource_types.h"
#include "text_codec.h"
#include "win_styles.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>

#include <algorithm>

class ListBoxModel : public QAbstractListModel
{
public:
    explicit ListBoxModel(const ListBoxStrings* items) : m_items(items) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_items->Count();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_items->Count())
            return QVariant();
        return DecodeText(m_items->At(index.row()));
    }

    // The model's own notifications, for the list box window.
    using QAbstractListModel::beginInsertRows;
    using QAbstractListModel::beginRemoveRows;
    using QAbstractListModel::beginResetModel;
    using QAbstractListModel::endInsertRows;
    using QAbstractListModel::endRemoveRows;
    using QAbstractListModel::endResetModel;

private:
    const ListBoxStrings* m_items;
};

namespace {

unsigned char Folded(char c)
{
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

bool IsAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// |item| begins with |prefix|, the letters A to Z compared without regard
// to case; |prefix| is already in lower case. The length of an ASCII item
// is that of its folded form, so equality is a prefix of the same length.
bool StartsWithFolded(std::string_view item, const std::string& prefix)
{
    if (item.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Folded(item[i]) != static_cast<unsigned char>(prefix[i]))
            return false;
    }
    return true;
}

// Text as type-to-find compares it: composed, with full Unicode case
// folding, so that "übung" finds "Übung" and "STRASSE" finds "Straße".
// Qt's own folding maps one character to one; upper case first brings in
// the expanding mappings (ß to SS, ligatures to their letters).
QString SearchForm(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C).toUpper().toCaseFolded();
}

// Whether an item that is not plain ASCII may begin with |wanted| (in its
// search form), judged from its first bytes, so that most items of a German
// or French list are never decoded. A first ASCII character stays ASCII,
// folded, unless a combining mark after it makes another character of it,
// one that is not ASCII.
bool MayBeginWith(std::string_view item, const QString& wanted)
{
    const auto first = static_cast<unsigned char>(item[0]);
    if (first & 0x80)
        return true;
    if (wanted.front().unicode() < 0x80)
        return Folded(item[0]) == wanted.front().unicode();
    const bool standsAlone = item.size() == 1 || !(static_cast<unsigned char>(item[1]) & 0x80);
    return !standsAlone;
}

int CompareFolded(std::string_view left, std::string_view right)
{
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (Folded(left[i]) != Folded(right[i]))
            return Folded(left[i]) < Folded(right[i]) ? -1 : 1;
    }
    return left.size() < right.size() ? -1 : left.size() > right.size() ? 1 : 0;
}

// A pasted text longer than this is cut: no headword is so long.
const qsizetype kPastedAtMost = 1000;

// Typing in the list jumps to an item equal to what was typed, else to the
// first item that begins with it, as list boxes do; a pause starts a new
// search. Equal wins because in the list's order an item that only begins
// with the text often comes first: "Grossist" before "groß", capitals
// before small letters in Cyrillic and Greek. The list asks its dialog
// first (WM_TEXTTOITEM). Ctrl+V and
// Shift+Insert look up the clipboard's first line as if it had been typed.
class ListBoxView : public QListView
{
public:
    ListBoxView(ListBoxWindow* window, QWidget* parent) : QListView(parent), m_window(window) {}

    void keyboardSearch(const QString& typed) override
    {
        if (typed.isEmpty())
            return;
        if (!m_sinceLastKey.isValid() || m_sinceLastKey.elapsed() > QApplication::keyboardInputInterval())
            m_prefix.clear();
        m_sinceLastKey.start();
        bool fresh = m_prefix.isEmpty();
        m_prefix += typed;
        // The same letter typed again and again steps through the items
        // that begin with it.
        QString wanted = SearchForm(m_prefix);
        if (wanted.size() > 1 && wanted.count(wanted.front()) == wanted.size()) {
            wanted.truncate(1);
            fresh = true;
        }
        const bool stepping = wanted.size() == 1 && m_prefix.size() > 1;
        if (!stepping && AskOwner(m_prefix, false))
            return;
        Search(wanted, fresh, stepping);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool shiftInsert = event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier;
        if (event->matches(QKeySequence::Paste) || shiftInsert) {
            Paste();
            event->accept();
            return;
        }
        QListView::keyPressEvent(event);
    }

private:
    void Paste()
    {
        const QClipboard* clipboard = QApplication::clipboard();
        QString text = clipboard ? clipboard->text() : QString();
        text = text.section(QLatin1Char('\n'), 0, 0).left(kPastedAtMost).trimmed();
        m_prefix.clear();
        m_sinceLastKey.invalidate();
        if (text.isEmpty() || AskOwner(text, true))
            return;
        Search(SearchForm(text), true, false);
    }

    // Hands |text| to the dialog; true when the dialog has dealt with it.
    bool AskOwner(const QString& text, bool pasted)
    {
        const QByteArray utf8 = text.toUtf8();
        TEXTTOITEM request = {utf8.constData(), pasted};
        const LRESULT answer = SendMessage(m_window->parent, WM_TEXTTOITEM, 0, reinterpret_cast<LPARAM>(&request));
        if (answer == TTI_HANDLED)
            return true;
        if (answer < 0)
            return false;
        m_window->SelectByUser(static_cast<int>(answer));
        return true;
    }

    // The list box's own search for |wanted| (in its search form).
    void Search(const QString& wanted, bool fresh, bool stepping)
    {
        const ListBoxStrings& items = m_window->Items();
        const int count = items.Count();
        if (count == 0)
            return;
        const int current = currentIndex().isValid() ? currentIndex().row() : -1;
        // A new search starts after the current item, so that typing the
        // same letter again moves on; a longer prefix may stay on it.
        // Stepping through the items that begin with one letter looks for
        // nothing equal to it.
        const int start = (fresh ? current + 1 : std::max(current, 0)) % count;
        // Items are compared as they are shown, decoded. An item of plain
        // ASCII folds to ASCII, letter by letter: it is compared as bytes,
        // which keeps a search through a million English words quick. One
        // pass finds the first equal item and notes the first that begins
        // with the text on the way.
        const bool wantedIsAscii = IsAscii(wanted);
        const std::string asciiWanted = wantedIsAscii ? wanted.toStdString() : std::string();
        int firstBeginning = -1;
        int position = start;
        const int equal = items.FindFrom(start, [&](std::string_view item) {
            const int here = position;
            position = position + 1 == count ? 0 : position + 1;
            bool begins = false;
            bool same = false;
            if (IsAscii(item)) {
                begins = wantedIsAscii && StartsWithFolded(item, asciiWanted);
                same = begins && item.size() == asciiWanted.size();
            } else if (MayBeginWith(item, wanted)) {
                const QString shown = SearchForm(DecodeText(item.data(), item.size()));
                begins = shown.startsWith(wanted);
                same = begins && shown.size() == wanted.size();
            }
            if (begins && firstBeginning < 0)
                firstBeginning = here;
            return begins && (stepping || same);
        });
        const int found = equal >= 0 ? equal : firstBeginning;
        if (found >= 0)
            m_window->SelectByUser(found);
    }

    ListBoxWindow* m_window;
    QString m_prefix;
    QElapsedTimer m_sinceLastKey;
};

} // namespace

ListBoxWindow::ListBoxWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client)
    : ControlWindow(item, dialog), m_model(new ListBoxModel(&m_items))
{
    auto* view = new ListBoxView(this, client);
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    view->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_model->setParent(view);
    view->setModel(m_model);
    // Told once the selection itself has changed, so that the dialog reads
    // the new one.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [this](const QItemSelection& selected) {
                         if (m_programmatic == 0 && !selected.isEmpty() && (style & LBS_NOTIFY))
                             Notify(LBN_SELCHANGE);
                     });
    Adopt(view);
}

ListBoxWindow::~ListBoxWindow() = default;

QListView* ListBoxWindow::View() const
{
    return qobject_cast<QListView*>(Widget());
}

int ListBoxWindow::Selection() const
{
    const QListView* view = View();
    if (!view || m_frozen)
        return LB_ERR;
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || !view->selectionModel()->isSelected(current))
        return LB_ERR;
    return current.row();
}

void ListBoxWindow::SetSelection(int row)
{
    QListView* view = View();
    if (!view || m_frozen)
        return;
    ++m_programmatic;
    if (row < 0 || row >= m_items.Count()) {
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
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    view->scrollTo(index);
    --m_programmatic;
}

void ListBoxWindow::SelectByUser(int row)
{
    QListView* view = View();
    if (!view || m_frozen || row < 0 || row >= m_items.Count())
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
    const std::string_view item = text ? text : "";
    const int row = index < 0 || index > m_items.Count() ? m_items.Count() : index;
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

void ListBoxWindow::SetRedraw(bool on)
{
    if (on == !m_frozen)
        return;
    ++m_programmatic;
    if (on) {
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
        return InsertAt(static_cast<int>(static_cast<std::intptr_t>(wParam)), text);
    case LB_ADDSTRING: {
        // With the sort style an added item goes to its place in the order,
        // letters compared without regard to case.
        int row = m_items.Count();
        if (style & LBS_SORT) {
            const std::string_view item = text ? text : "";
            row = 0;
            while (row < m_items.Count() && CompareFolded(m_items.At(row), item) <= 0)
                ++row;
        }
        return InsertAt(row, text);
    }
    case LB_DELETESTRING: {
        const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
        if (row < 0 || row >= m_items.Count())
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
        if (!m_frozen)
            m_model->endResetModel();
        m_emptiedWhileFrozen = m_frozen;
        if (QListView* view = View(); view && !m_frozen)
            view->scrollToTop();
        --m_programmatic;
        return 0;
    case LB_GETCOUNT:
        return m_items.Count();
    case LB_GETCURSEL:
        return Selection();
    case LB_SETCURSEL: {
        const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
        SetSelection(row);
        return row >= 0 && row < m_items.Count() ? row : LB_ERR;
    }
    case LB_GETTEXTLEN:
    case LB_GETTEXT: {
        const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
        if (row < 0 || row >= m_items.Count())
            return LB_ERR;
        const std::string item = m_items.At(row);
        if (message == LB_GETTEXT && lParam) {
            char* buffer = reinterpret_cast<char*>(lParam);
            item.copy(buffer, item.size());
            buffer[item.size()] = '\0';
        }
        return static_cast<LRESULT>(item.size());
    }
    case LB_SETCARETINDEX: {
        const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
        if (row < 0 || row >= m_items.Count())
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
