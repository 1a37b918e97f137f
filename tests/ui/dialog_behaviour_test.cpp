// The dialog behaviours of the original platform that the windows rely on:
// Enter, Escape and the close box, automatic radio buttons, the list box,
// the tab order, message boxes.

#include "dialog_driver.h"
#include "layer_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// A dialog that records the commands and notifications it gets.
class CRecordingDialog : public CDialog
{
public:
    CRecordingDialog() : CDialog(IDD_KEYS) {}

    // Tests compare this with a whole expected vector, so an extra, missing or reordered
    // notification fails them.
    std::vector<std::string> events;

    void OnFirst() { events.push_back("first"); }
    void OnListChange() { events.push_back("list change"); }
    void OnRadioA() { events.push_back("radio a"); }

    DECLARE_MESSAGE_MAP()
};

// Only the first radio button has an entry, so a click on IDC_RADIO_B leaves no event. BN_CLICKED
// has the same code as a menu command, 0, so a menu item whose id is IDC_FIRST ends up in OnFirst
// as well.
BEGIN_MESSAGE_MAP(CRecordingDialog, CDialog)
    ON_BN_CLICKED(IDC_FIRST, OnFirst)
    ON_LBN_SELCHANGE(IDC_LIST, OnListChange)
    ON_BN_CLICKED(IDC_RADIO_A, OnRadioA)
END_MESSAGE_MAP()

struct KeyCase
{
    const char* label;
    int focus;
    Qt::Key key;
    std::intptr_t result;      // what DoModal returns; -2 when still open
    std::vector<std::string> events;
};

// Each case focuses one control, presses one key and compares both DoModal's result and the
// events. A key that must not close the dialog shows as -2, the value RunModal ends a still open
// dialog with: Return on IDC_FIRST gives {"first"} and -2, while Return in the edit box gives IDOK
// and no event.
TEST(DialogKeys, EnterEscapeAndTheDefaultButton)
{
    const KeyCase cases[] = {
        {"enter in an edit box sends the default command", IDC_EDIT, Qt::Key_Return, IDOK, {}},
        {"enter in a list box too", IDC_LIST, Qt::Key_Enter, IDOK, {}},
        {"enter on a push button presses it", IDC_FIRST, Qt::Key_Return, -2, {"first"}},
        {"escape cancels", IDC_EDIT, Qt::Key_Escape, IDCANCEL, {}},
        {"other keys do nothing", IDC_EDIT, Qt::Key_A, -2, {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new dialog for each case, so that events of one case cannot show up in the next.
        CRecordingDialog dialog;
        // The control is looked up inside the script because the dialog's windows exist only once
        // DoModal has created them.
        const std::intptr_t result = RunModal(dialog, [&] { PressKey(dialog.GetDlgItem(c.focus), c.key); });
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.events, dialog.events);
    }
}

TEST(DialogKeys, TheCloseBoxCancels)
{
    CRecordingDialog dialog;
    // QWidget::close sends the same close event as the window's close box. The expected IDCANCEL
    // also tells a dialog that closed itself from one that RunModal had to end with -2.
    EXPECT_EQ(IDCANCEL, RunModal(dialog, [&] { WidgetOf(&dialog)->close(); }));
}

// DoModal is called directly, without a script. Nothing here would end the loop if it did start,
// so a failure of this rule shows as a test that hangs.
TEST(DialogModal, EndDialogDuringInitialisationSkipsTheLoop)
{
    class CEndsAtOnce : public CDialog
    {
    public:
        CEndsAtOnce() : CDialog(IDD_KEYS) {}
        BOOL OnInitDialog() override
        {
            CDialog::OnInitDialog();
            // The window exists by now but the modal loop has not begun. 42 is neither IDOK nor
            // IDCANCEL, so it can only reach the caller as the value given here.
            EndDialog(42);
            return TRUE;
        }
    } dialog;
    EXPECT_EQ(42, dialog.DoModal());
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

// Clicks and SetCheck follow different rules: a click clears the other button of the group,
// SetCheck touches nothing but its own button. The steps depend on each other, as each starts from
// the state the one before left.
TEST(RadioButtons, AClickChecksOneAndUnchecksTheOthersProgramsSetEach)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    dialog.ShowWindow(SW_SHOW);
    // These objects borrow the handles of the dialog's own controls, so the dialog must be created
    // before them. Their destructor clears the handle, so they can go out of scope after the
    // dialog's window is destroyed.
    ControlOf<CButton> radioA(dialog.GetDlgItem(IDC_RADIO_A));
    ControlOf<CButton> radioB(dialog.GetDlgItem(IDC_RADIO_B));
    CButton* a = &radioA;
    CButton* b = &radioB;
    EXPECT_EQ(BST_UNCHECKED, a->GetCheck());
    Click(a);
    EXPECT_EQ(BST_CHECKED, a->GetCheck());
    // Exactly one entry: the click is reported once, and the state queries around it report
    // nothing.
    EXPECT_EQ(std::vector<std::string>{"radio a"}, dialog.events);
    Click(b);
    EXPECT_EQ(BST_UNCHECKED, a->GetCheck());
    EXPECT_EQ(BST_CHECKED, b->GetCheck());
    Click(b); // clicking the checked one keeps it checked
    EXPECT_EQ(BST_CHECKED, b->GetCheck());
    // The program may set any state, also two checked at once.
    a->SetCheck(BST_CHECKED);
    // B was checked by the click before and stays so although A has just been set, which a click
    // on A would not allow.
    EXPECT_EQ(BST_CHECKED, b->GetCheck());
    b->SetCheck(BST_UNCHECKED);
    a->SetCheck(BST_UNCHECKED);
    EXPECT_EQ(BST_UNCHECKED, a->GetCheck());
    EXPECT_EQ(BST_UNCHECKED, b->GetCheck());
    dialog.DestroyWindow();
}

// The test dialog's list box.
class ListOf : public ControlOf<CListBox>
{
public:
    // The handle is taken once, here, so the dialog must already have been created.
    explicit ListOf(CDialog& dialog) : ControlOf<CListBox>(dialog.GetDlgItem(IDC_LIST)) {}
};

// Index -1 appends, any other index inserts before the item now there. The list grows as pear;
// pear, Apple; zebra, pear, Apple; and the last insertion, at 1, goes between zebra and pear. A
// sorted list would have put Apple before pear.
TEST(ListBox, ItemsAreInsertedWhereAskedWhateverTheSortStyle)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    ListOf listObject(dialog);
    CListBox* list = &listObject;
    list->InsertString(-1, "pear");
    list->InsertString(-1, "Apple");
    list->InsertString(0, "zebra");
    // The bytes 0xE9 lie outside ASCII and must come back from GetText unchanged.
    list->InsertString(1, "\xe9t\xe9");
    ASSERT_EQ(4, list->GetCount());
    const char* expected[] = {"zebra", "\xe9t\xe9", "pear", "Apple"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::string(expected[i]), list->GetText(i).Str());
    // With four items, index 4 is one past the end and reads as an empty string.
    EXPECT_EQ("", list->GetText(4).Str());
    // Inserting items selects none of them.
    EXPECT_EQ(LB_ERR, list->GetCurSel());
    list->ResetContent();
    EXPECT_EQ(0, list->GetCount());
    dialog.DestroyWindow();
}

// A dialog that counts the times its list box tells it of the focus.
class CFocusDialog : public CDialog
{
public:
    CFocusDialog() : CDialog(IDD_KEYS) {}

    int listFocused = 0;

    void OnListFocus() { ++listFocused; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFocusDialog, CDialog)
    ON_LBN_SETFOCUS(IDC_LIST, OnListFocus)
END_MESSAGE_MAP()

TEST(ListBox, TellsItsDialogEachTimeItTakesTheFocus)
{
    CFocusDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    dialog.ShowWindow(SW_SHOW);
    dialog.GetDlgItem(IDC_EDIT)->SetFocus();
    QApplication::processEvents();
    // A baseline instead of zero, since showing the dialog may already have given the list box the
    // focus. The edit box takes the focus first so that the next SetFocus is a real change.
    const int before = dialog.listFocused;
    dialog.GetDlgItem(IDC_LIST)->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(before + 1, dialog.listFocused);
    // Focus moving away tells nothing; a click that brings it back tells
    // again.
    dialog.GetDlgItem(IDC_EDIT)->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(before + 1, dialog.listFocused);
    ListOf listObject(dialog);
    CListBox* list = &listObject;
    // The click needs a row to land on. The edit box still has the focus here, so the click is
    // what brings it back to the list.
    list->InsertString(-1, "ant");
    ClickRow(list, 0);
    EXPECT_EQ(before + 2, dialog.listFocused);
    dialog.DestroyWindow();
}

// SetCurSel moves the selection silently, while a mouse click and a typed letter each send one
// selection change. The events are checked after each way of selecting to keep them apart.
TEST(ListBox, OnlyTheUsersSelectionChangesAreTold)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    dialog.ShowWindow(SW_SHOW);
    ListOf listObject(dialog);
    CListBox* list = &listObject;
    for (const char* word : {"ant", "bee", "cat", "Cow", "dog"})
        list->InsertString(-1, word);

    EXPECT_EQ(2, list->SetCurSel(2));
    EXPECT_EQ(2, list->GetCurSel());
    // The selection did move to row 2, so the empty vector shows that the program's own change is
    // not reported.
    EXPECT_TRUE(dialog.events.empty());

    ClickRow(list, 4);
    EXPECT_EQ(4, list->GetCurSel());
    EXPECT_EQ(std::vector<std::string>{"list change"}, dialog.events);

    // Typing jumps to the first word that begins with the letters typed,
    // without regard to case; the same letter again moves on.
    dialog.events.clear();
    // The selection is on "dog", row 4, so the search has to wrap round to reach "cat" in row 2.
    // The second "c" goes on to "Cow" in row 3, which also shows that case is ignored.
    QTest::keyClicks(WidgetOf(list), "c");
    EXPECT_EQ(2, list->GetCurSel());
    QTest::keyClicks(WidgetOf(list), "c");
    EXPECT_EQ(3, list->GetCurSel());
    EXPECT_EQ(2u, dialog.events.size());
    dialog.DestroyWindow();
}

// Items added while redrawing is off must still reach the Qt model behind the list. The row count
// and last text are read from the model itself, so a list that only kept its own count would fail.
TEST(ListBox, FillingWithRedrawOffShowsEverythingOnceOn)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    ListOf listObject(dialog);
    CListBox* list = &listObject;
    // The test relies on the list box being a QListView underneath; its update flag is where
    // WM_SETREDRAW shows its effect.
    auto* view = qobject_cast<QListView*>(WidgetOf(list));
    list->SendMessage(WM_SETREDRAW, FALSE);
    list->ResetContent();
    for (int i = 0; i < 3000; ++i)
        list->InsertString(-1, ("w" + std::to_string(i)).c_str());
    EXPECT_FALSE(view->updatesEnabled());
    list->SendMessage(WM_SETREDRAW, TRUE);
    EXPECT_TRUE(view->updatesEnabled());
    EXPECT_EQ(3000, view->model()->rowCount());
    EXPECT_EQ(QStringLiteral("w2999"), view->model()->index(2999, 0).data().toString());
    EXPECT_EQ(3000, list->GetCount());
    dialog.DestroyWindow();
}

// Focuses the control with id |start| and returns the ids reached by the Tabs after it. The start
// itself is in the result only if the walk comes back to it.
std::vector<int> TabWalk(CDialog& dialog, int start, int steps)
{
    WidgetOf(dialog.GetDlgItem(start))->setFocus();
    // The qualifier is needed: this overload hides the driver's function of the same name, and an
    // unqualified call would not find the one that takes only a step count.
    return ::TabWalk(steps);
}

// Seven steps go once round the seven tab stops, so each walk ends on the control it started from.
// The two radio buttons of the dialog appear in neither list.
TEST(TabOrder, FollowsTheStackingOrderAndSkipsWhatIsNoTabStop)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    dialog.ShowWindow(SW_SHOW);
    // Qt moves the keyboard focus only within the active window; in an inactive one, setFocus
    // merely notes which widget is to get it later.
    QApplication::setActiveWindow(WidgetOf(&dialog));
    EXPECT_EQ((std::vector<int>{IDC_EDIT, IDC_LIST, IDC_SECOND, IDC_NOTIFY, IDOK, IDCANCEL, IDC_FIRST}),
              TabWalk(dialog, IDC_FIRST, 7));

    // Moving the list to the top and the edit box after Cancel reorders Tab.
    CWnd* list = dialog.GetDlgItem(IDC_LIST);
    // The flags are 0, so the stacking order changes together with position and size; SWP_NOZORDER
    // would leave the Tab order as it was.
    list->SetWindowPos(&CWnd::wndTop, 0, 0, 50, 50, 0);
    dialog.GetDlgItem(IDC_EDIT)->SetWindowPos(dialog.GetDlgItem(IDCANCEL), 0, 0, 50, 20, 0);
    // The order is now list, first, second, notify, OK, Cancel, edit. Starting on the list, the
    // walk meets the others in that order and returns to the list last.
    EXPECT_EQ((std::vector<int>{IDC_FIRST, IDC_SECOND, IDC_NOTIFY, IDOK, IDCANCEL, IDC_EDIT, IDC_LIST}),
              TabWalk(dialog, IDC_LIST, 7));
    dialog.DestroyWindow();
}

TEST(SetWindowPos, NegativeSizesArePlacedAsZero)
{
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    CWnd* edit = dialog.GetDlgItem(IDC_EDIT);
    // SWP_NOZORDER makes the null first argument irrelevant. Width -10 and height -1 both become
    // 0, while the position 3, 4 is kept.
    edit->SetWindowPos(nullptr, 3, 4, -10, -1, SWP_NOZORDER);
    EXPECT_EQ(QRect(3, 4, 0, 0), WidgetOf(edit)->geometry());
    dialog.DestroyWindow();
}

struct BoxCase
{
    UINT type;
    QMessageBox::StandardButton press;
    int result;
    QMessageBox::Icon icon;
};

TEST(MessageBoxes, ShowTheButtonsAndIconOfTheirType)
{
    const BoxCase cases[] = {
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, IDYES, QMessageBox::Question},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::No, IDNO, QMessageBox::Question},
        {MB_OK | MB_ICONWARNING, QMessageBox::Ok, IDOK, QMessageBox::Warning},
        {MB_OKCANCEL | MB_ICONINFORMATION, QMessageBox::Cancel, IDCANCEL, QMessageBox::Information},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.result);
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // AfxMessageBox blocks until the box is answered, so the answer is queued first and runs
        // inside the box's own loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box);
            // Caption and icon are copied out before the click, because the box may be gone once
            // it is answered. The checks follow after AfxMessageBox has returned.
            caption = box->windowTitle();
            icon = box->icon();
            box->button(c.press)->click();
        });
        EXPECT_EQ(c.result, AfxMessageBox("Question?", c.type));
        EXPECT_EQ(QStringLiteral("vordana"), caption);
        EXPECT_EQ(c.icon, icon);
    }
}

// The default button is checked in three ways: as the box's default, as the widget with the focus,
// and by the result that Return gives.
TEST(MessageBoxes, EnterPressesTheDefaultButtonTheTypeNames)
{
    // The first button unless the type names another, whatever order and
    // focus the platform theme would give the buttons.
    struct Case
    {
        const char* name;
        UINT type;
        QMessageBox::StandardButton expected;
        int result;
    };
    // The last case asks for a fourth button where there are only three; the choice falls on the
    // last, Ignore, instead of going back to the first.
    const Case cases[] = {
        {"yes and no", MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, IDYES},
        {"no as the second", MB_YESNO | MB_DEFBUTTON2, QMessageBox::No, IDNO},
        {"ok and cancel", MB_OKCANCEL, QMessageBox::Ok, IDOK},
        {"cancel as the third", MB_YESNOCANCEL | MB_DEFBUTTON3, QMessageBox::Cancel, IDCANCEL},
        {"a fourth of three is the last", MB_ABORTRETRYIGNORE | MB_DEFBUTTON4, QMessageBox::Ignore, IDIGNORE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        bool focused = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box);
            // Read before the key is sent, since Return closes the box.
            defaultButton = box->standardButton(box->defaultButton());
            focused = box->defaultButton() && box->focusWidget() == box->defaultButton();
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(c.result, AfxMessageBox("Question?", c.type));
        EXPECT_EQ(c.expected, defaultButton);
        EXPECT_TRUE(focused);
    }
}

// Every box has to end, whether or not the key answers it, or AfxMessageBox would not return. In
// the answered cases with more than one button, the fallback would give another result: Escape in
// OK and Cancel must give IDCANCEL, where the fallback OK would give IDOK.
TEST(MessageBoxes, EscapeAnswersOnlyABoxWithACancelOrASingleButtonAndAltSpaceNone)
{
    // Escape and Alt+Space on the focused default button; a box that ignores
    // the key is then answered with its last button.
    struct Case
    {
        const char* name;
        UINT type;
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        bool answered; // by the key, else by the button below
        QMessageBox::StandardButton otherwise;
        int result;
    };
    const Case cases[] = {
        {"escape in yes and no", MB_YESNO | MB_ICONQUESTION, Qt::NoModifier, Qt::Key_Escape, false, QMessageBox::No,
         IDNO},
        {"escape in abort, retry and ignore", MB_ABORTRETRYIGNORE, Qt::NoModifier, Qt::Key_Escape, false,
         QMessageBox::Ignore, IDIGNORE},
        {"escape in ok and cancel", MB_OKCANCEL, Qt::NoModifier, Qt::Key_Escape, true, QMessageBox::Ok, IDCANCEL},
        {"escape in yes, no and cancel", MB_YESNOCANCEL, Qt::NoModifier, Qt::Key_Escape, true, QMessageBox::Yes,
         IDCANCEL},
        {"escape in ok alone", MB_OK, Qt::NoModifier, Qt::Key_Escape, true, QMessageBox::Ok, IDOK},
        {"alt+space on yes", MB_YESNO | MB_ICONQUESTION, Qt::AltModifier, Qt::Key_Space, false, QMessageBox::No, IDNO},
        {"alt+space on ok", MB_OKCANCEL, Qt::AltModifier, Qt::Key_Space, false, QMessageBox::Cancel, IDCANCEL},
        {"space alone presses yes", MB_YESNO | MB_ICONQUESTION, Qt::NoModifier, Qt::Key_Space, true, QMessageBox::No,
         IDYES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool answeredByKey = false;
        QTimer::singleShot(0, [&] {
            // The pointer becomes null by itself if answering destroys the box, so it can still be
            // tested after the key.
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box.data());
            // The key goes to the focused button, as from a keyboard, and moves up to the box only
            // if the button leaves it unhandled.
            QTest::keyClick(box->focusWidget(), c.key, c.modifiers);
            QApplication::processEvents();
            // A box that is gone and one that is only hidden both count as answered.
            answeredByKey = !box || !box->isVisible();
            if (!answeredByKey)
                box->button(c.otherwise)->click();
        });
        const int result = AfxMessageBox("Question?", c.type);
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.answered, answeredByKey);
    }
}

} // namespace

namespace {

TEST(DialogLifetime, OwnedWindowsGoWithTheirOwner)
{
    CDialog owner(IDD_UNITS);
    ASSERT_TRUE(owner.Create(IDD_UNITS));
    CDialog owned(IDD_UNITS);
    // Passing the owner ties the second window's life to the first. Both objects stay on the
    // stack; only their windows are destroyed.
    ASSERT_TRUE(owned.Create(IDD_UNITS, &owner));
    owner.DestroyWindow();
    EXPECT_EQ(nullptr, owned.m_hWnd);
    // The object outlives its window, and calls on it then report failure instead of acting.
    EXPECT_FALSE(owned.ShowWindow(SW_SHOW));
    EXPECT_FALSE(owned.IsWindowVisible());
}

TEST(DialogLifetime, DestroyingAModalDialogEndsItsLoop)
{
    CRecordingDialog dialog;
    // The result is not compared: what counts is that RunModal returns although nobody called
    // EndDialog.
    RunModal(dialog, [&] { dialog.DestroyWindow(); });
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST(DialogLifetime, PagesLoseTheirWindowsWithTheSheet)
{
    CPropertySheet sheet("Sheet");
    CPropertyPage page(IDD_UNITS);
    sheet.AddPage(&page);
    // The page has a window only while the sheet is running, so it is checked from inside the
    // loop. The script leaves the sheet open and RunModal ends it.
    RunModal(sheet, [&] { EXPECT_NE(nullptr, page.m_hWnd); });
    EXPECT_EQ(nullptr, page.m_hWnd);
    EXPECT_FALSE(page.IsWindowVisible());
}

TEST(DialogKeys, KeysOnTheMenuBarStayThere)
{
    // Answers any message box at once, so that none can hold up the test.
    MessageBoxRecorder boxes(IDNO);
    CRecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    CMenu bar;
    bar.CreateMenu();
    // The item shares its id with the push button, so choosing it is recorded as "first" through
    // the same message map entry.
    bar.AppendMenu(MF_STRING, IDC_FIRST, "&First");
    dialog.SetMenu(&bar);
    dialog.ShowWindow(SW_SHOW);
    // A person moving through the menu bar: Return chooses the item there,
    // Escape leaves the bar; neither reaches the dialog as OK or Cancel.
    QMenuBar* menuBar = MenuBarOf(&dialog);
    menuBar->setActiveAction(menuBar->actions().constFirst());
    QTest::keyClick(menuBar, Qt::Key_Return);
    EXPECT_EQ(std::vector<std::string>{"first"}, dialog.events);
    EXPECT_TRUE(dialog.IsWindowVisible());
    // Choosing the item ended the move through the bar, so the item is made active again before
    // Escape is tried.
    menuBar->setActiveAction(menuBar->actions().constFirst());
    QTest::keyClick(menuBar, Qt::Key_Escape);
    EXPECT_TRUE(dialog.IsWindowVisible());
    dialog.DestroyWindow();
}

} // namespace
