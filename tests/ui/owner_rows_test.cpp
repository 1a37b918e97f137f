// A list box whose rows its owner keeps: it holds only their number, asks
// for the texts it shows, and behaves to the program and the user as a list
// of its own items does.

#include "dialog_driver.h"
#include "layer_dialogs.h"
#include "owner_rows_dialog.h"
#include "win_messages.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QListView>
#include <QScrollBar>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        rows.push_back("w" + std::to_string(i));
    return rows;
}

CWnd* ListOf(CDialog& dialog)
{
    return dialog.GetDlgItem(IDC_LIST);
}

QListView* ViewOf(CDialog& dialog)
{
    return qobject_cast<QListView*>(WidgetOf(ListOf(dialog)));
}

// Opens |dialog| with its list laid out and painted; how many rows the
// list shows whole (0 when it cannot open).
int OpenNumbered(OwnerRowsDialog& dialog)
{
    if (!dialog.Open())
        return 0;
    QListView* view = ViewOf(dialog);
    view->viewport()->repaint();
    QApplication::processEvents();
    return view->viewport()->height() / view->visualRect(view->model()->index(0, 0)).height();
}

std::string TextOf(CWnd* list, int row)
{
    const auto length = list->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(row));
    if (length < 0)
        return "<none>";
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    list->SendMessage(LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

TEST(OwnerRows, TheListReadsTheOwnersTextsAndKeepsNoItems)
{
    OwnerRowsDialog dialog({"apple", "", "pear"});
    ASSERT_TRUE(dialog.Open());
    CWnd* list = ListOf(dialog);
    EXPECT_EQ(3, list->SendMessage(LB_GETCOUNT));
    EXPECT_EQ("pear", TextOf(list, 2));
    EXPECT_EQ("", TextOf(list, 1));
    EXPECT_EQ("<none>", TextOf(list, 3));
    // Rows are the owner's: none can be added or removed here.
    EXPECT_EQ(LB_ERR, list->SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("x")));
    EXPECT_EQ(LB_ERR, list->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x")));
    EXPECT_EQ(LB_ERR, list->SendMessage(LB_DELETESTRING, 0));
    EXPECT_EQ(3, list->SendMessage(LB_GETCOUNT));
    // Emptied, it keeps its own items again, and a list with items of its
    // own takes no count.
    list->SendMessage(LB_RESETCONTENT);
    EXPECT_EQ(0, list->SendMessage(LB_GETCOUNT));
    EXPECT_EQ(0, list->SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("own")));
    EXPECT_EQ(LB_ERR, list->SendMessage(LB_SETCOUNT, 3));
    EXPECT_EQ("own", TextOf(list, 0));
    dialog.DestroyWindow();
}

// Showing, scrolling to the end and painting a list of a million rows asks
// for the rows on the screen, not for all of them, and places each row where
// a click finds it.
TEST(OwnerRows, AMillionRowsArePlacedByArithmeticAndOnlyTheShownAreAsked)
{
    const int count = 1000000;
    OwnerRowsDialog dialog(Numbered(count));
    const int shown = OpenNumbered(dialog);
    ASSERT_GT(shown, 2);
    QListView* view = ViewOf(dialog);
    EXPECT_LT(dialog.RowsAsked(), 256);
    EXPECT_EQ(0, view->indexAt(QPoint(2, 2)).row());

    CWnd* list = ListOf(dialog);
    list->SendMessage(LB_SETCURSEL, count - 1);
    view->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(count - shown, view->verticalScrollBar()->value());
    const QRect last = view->visualRect(view->model()->index(count - 1, 0));
    EXPECT_LE(last.bottom(), view->viewport()->height());
    EXPECT_EQ(count - 1, view->indexAt(last.center()).row());
    EXPECT_FALSE(view->indexAt(QPoint(2, last.bottom() + 2)).isValid());
    EXPECT_LT(dialog.RowsAsked(), 512);
    EXPECT_EQ("w999999", TextOf(list, count - 1));

    // A click on a row selects it and tells the dialog.
    ClickRow(list, count - 2);
    EXPECT_EQ(count - 2, list->SendMessage(LB_GETCURSEL));
    dialog.DestroyWindow();
}

// Keys move through the owner's rows as through a list's own items.
TEST(OwnerRows, KeysMoveTheSelection)
{
    const int count = 500;
    OwnerRowsDialog dialog(Numbered(count));
    const int page = OpenNumbered(dialog);
    ASSERT_GT(page, 2);
    CWnd* list = ListOf(dialog);
    list->SendMessage(LB_SETCURSEL, 10);
    struct Case
    {
        const char* name;
        Qt::Key key;
        int expected;
    };
    const Case cases[] = {
        {"Down", Qt::Key_Down, 11},
        {"Up", Qt::Key_Up, 10},
        {"Page Down", Qt::Key_PageDown, 10 + page},
        {"Page Up", Qt::Key_PageUp, 10},
        {"End", Qt::Key_End, count - 1},
        {"Down at the end", Qt::Key_Down, count - 1},
        {"Home", Qt::Key_Home, 0},
        {"Up at the start", Qt::Key_Up, 0},
        {"Right", Qt::Key_Right, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressKey(list, c.key);
        EXPECT_EQ(c.expected, list->SendMessage(LB_GETCURSEL));
    }
    dialog.DestroyWindow();
}

// What a screen reader reads: the list and the text of each of its rows.
TEST(OwnerRows, EachRowsTextReachesAccessibility)
{
    OwnerRowsDialog dialog({"apple", "caf\xc3\xa9", "pear"});
    ASSERT_TRUE(dialog.Open());
    QApplication::processEvents();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ViewOf(dialog));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(QAccessible::List, list->role());
    ASSERT_EQ(3, list->childCount());
    const char* expected[] = {"apple", "caf\xc3\xa9", "pear"};
    for (int row = 0; row < 3; ++row) {
        QAccessibleInterface* item = list->child(row);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(QString::fromUtf8(expected[row]), item->text(QAccessible::Name)) << row;
    }
    dialog.DestroyWindow();
}

} // namespace
