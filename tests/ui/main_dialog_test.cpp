// The main window: its template, menus, About box and the quit question.

#include "dialog_driver.h"
#include "dialog_units.h"
#include "icon.h"
#include "dict_main_dialog.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

namespace {

// The main dialog, noting the commands of the menu bar's About item.
class CMainDialogProbe : public CDictMainDialog
{
public:
    int aboutSheetCommands = 0;
    // Counts instead of setting a flag, so that a command delivered twice fails as well as one
    // that never comes.
    void OnAboutSheetCommand() { ++aboutSheetCommands; }

    DECLARE_MESSAGE_MAP()
};

// The map names CDictMainDialog as its base: a message without an entry here goes on to the main
// dialog's own map, so the probe otherwise behaves like the real window.
BEGIN_MESSAGE_MAP(CMainDialogProbe, CDictMainDialog)
    ON_COMMAND(ID_APP_ABOUT_SHEET, OnAboutSheetCommand)
END_MESSAGE_MAP()

// Each test runs in a folder of its own as the working directory.
class MainDialogTest : public testing::Test
{
protected:
    WorkingFolder folder;
};

// The position and size are in dialog units, not pixels; the test converts them with the base
// units of the template's font.
struct ControlCase
{
    int id;
    const char* text;
    int x, y, cx, cy;
    DWORD style;
    const char* widgetClass;
};

// The rows stand in template order, which the stacking check relies on, so a new control has to go
// in at its place. The frame must not be resized before the geometry is compared: a resize places
// the controls by the layout's grid instead of the template.
TEST_F(MainDialogTest, ShowsTheTemplatesControlsInOrder)
{
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const ControlCase cases[] = {
        {IDCANCEL, "Quit", 20, 155, 39, 14, child | BS_PUSHBUTTON | BS_FLAT | WS_TABSTOP, "QPushButton"},
        {IDC_WORDS, "", 7, 34, 76, 117,
         child | LBS_NOTIFY | LBS_SORT | LBS_NOREDRAW | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "QListView"},
        {IDC_LANGUAGE_GROUP, "Select Source Language", 105, 7, 144, 42, child | BS_GROUPBOX, "QGroupBox"},
        {IDC_LANGUAGE1, "Language 1", 114, 22, 54, 10, child | BS_AUTORADIOBUTTON, "QRadioButton"},
        {IDC_LANGUAGE2, "Language 2", 172, 23, 54, 10, child | BS_AUTORADIOBUTTON, "QRadioButton"},
        {IDC_TRANSLATION, "", 107, 55, 142, 113,
         child | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         "QTextEdit"},
    };
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        // The styles are compared whole, so one too many fails like one missing. DS_SETFONT only
        // says that the template names a font and is masked off first.
        EXPECT_EQ(WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                  dialog.GetStyle() & ~DS_SETFONT);
        EXPECT_EQ(WS_EX_APPWINDOW, dialog.GetExStyle());
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ("", caption.Str());

        // A dialog unit is a quarter of the font's average character width across and an eighth of
        // its height down, so another font or size here would shift every expected rectangle.
        const DialogBaseUnits units = BaseUnitsOf(TemplateFont("MS Sans Serif", 8));
        const QWidget* previous = nullptr;
        for (const ControlCase& c : cases) {
            SCOPED_TRACE(c.id);
            CWnd* control = dialog.GetDlgItem(c.id);
            ASSERT_NE(nullptr, control);
            CString text;
            control->GetWindowText(text);
            EXPECT_EQ(c.text, text.Str());
            EXPECT_EQ(c.style, control->GetStyle());
            QWidget* widget = WidgetOf(control);
            EXPECT_TRUE(widget->inherits(c.widgetClass)) << widget->metaObject()->className();
            EXPECT_EQ(DialogUnitsToPixels(c.x, c.y, c.cx, c.cy, units), widget->geometry());
            EXPECT_TRUE(widget->isVisible());
            // Later controls lie under earlier ones: the template order is
            // the stacking order.
            if (previous) {
                // Qt paints children in the order of this list, the last on top. Quit, the first
                // row, therefore needs the highest index of the six and IDC_TRANSLATION the
                // lowest.
                EXPECT_LT(widget->parentWidget()->children().indexOf(widget),
                          widget->parentWidget()->children().indexOf(const_cast<QWidget*>(previous)));
            }
            previous = widget;
        }
        auto* quit = qobject_cast<QPushButton*>(WidgetOf(dialog.GetDlgItem(IDCANCEL)));
        EXPECT_TRUE(quit->isFlat());
        auto* box = qobject_cast<QTextEdit*>(WidgetOf(dialog.GetDlgItem(IDC_TRANSLATION)));
        EXPECT_TRUE(box->isReadOnly());
        // Read-only, with no horizontal scroll bar in its template: its
        // long lines wrap, so that none goes past the right edge.
        EXPECT_EQ(QTextEdit::WidgetWidth, box->lineWrapMode());
        EXPECT_EQ(Qt::ScrollBarAlwaysOff, box->horizontalScrollBarPolicy());
        EXPECT_FALSE(WidgetOf(&dialog)->windowIcon().isNull());
        // The handles are compared, not the pictures, so LoadIcon has to return the same handle
        // each time it is asked for this icon.
        EXPECT_EQ(AfxGetApp()->LoadIcon(IDR_MAINFRAME),
                  reinterpret_cast<HICON>(dialog.SendMessage(WM_QUERYDRAGICON)));
    });
}

TEST(ApplicationIcon, IsSixteenPixelsWithItsTransparentParts)
{
    HICON icon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
    ASSERT_NE(nullptr, icon);
    const QImage image = icon->pixmap.toImage();
    EXPECT_EQ(QSize(16, 16), image.size());
    // Alpha 0 is fully transparent and 255 opaque; an icon that lost its mask would show 255 in
    // the corners too.
    EXPECT_EQ(0, image.pixelColor(0, 0).alpha());   // top left corner
    EXPECT_EQ(0, image.pixelColor(0, 15).alpha());  // bottom left
    EXPECT_EQ(255, image.pixelColor(5, 5).alpha()); // inside a bubble
}

TEST_F(MainDialogTest, BuildsTheMenuBar)
{
    MessageBoxRecorder boxes(IDOK);
    CMainDialogProbe dialog;
    RunModal(dialog, [&] {
        QMenuBar* bar = MenuBarOf(&dialog);
        ASSERT_NE(nullptr, bar);
        ASSERT_EQ(2, bar->actions().size());
        EXPECT_EQ(QStringLiteral("&File"), bar->actions()[0]->text());
        EXPECT_EQ(QStringLiteral("&About"), bar->actions()[1]->text());
        EXPECT_EQ((std::vector<std::string>{"&Read Config File", "&Quit"}), MenuTexts(bar->actions()[0]->menu()));
        EXPECT_TRUE(ChooseMenu(&dialog, {"&About"}));
        EXPECT_EQ(1, dialog.aboutSheetCommands);
        // The menu bar is outside the client area.
        CRect client;
        dialog.GetClientRect(&client);
        // The frame widget's height includes the bar, so code that resizes the frame for a wanted
        // client height has to add the bar's height.
        EXPECT_EQ(WidgetOf(&dialog)->height() - bar->height(), client.Height());
    });
}

// The popup and the About box each hold up the call that opens them, so what is to happen inside
// them is queued beforehand: one timer before the click on the icon, a second before About is
// triggered.
TEST_F(MainDialogTest, TheSystemMenuOpensTheAboutBox)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    bool aboutShown = false;
    std::vector<std::string> systemItems;
    RunModal(dialog, [&] {
        CMenu* system = dialog.GetSystemMenu(false);
        ASSERT_NE(nullptr, system);
        const int count = system->GetMenuItemCount();
        ASSERT_GE(count, 2);
        EXPECT_EQ("", system->GetMenuString(count - 2)); // the separator
        EXPECT_EQ("&About vordana...", system->GetMenuString(count - 1));
        EXPECT_EQ(static_cast<UINT>(IDM_ABOUTBOX), system->GetMenuItemID(count - 1));

        // A person clicks the icon at the left of the menu bar, then About.
        QTimer::singleShot(0, [&] {
            // A failed ASSERT in this callback leaves only the callback, not the test. The test
            // still fails at its end, where aboutShown is false.
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(nullptr, popup);
            for (QAction* action : popup->actions())
                systemItems.push_back(action->isSeparator() ? "-" : action->text().toStdString());
            // Queued before the trigger below, which doesn't return until the box is closed;
            // queued after it, nothing would press OK and the test would hang.
            QTimer::singleShot(0, [&] {
                std::vector<QWidget*> about = VisibleWindowsTitled(QStringLiteral("About vordana"));
                aboutShown = about.size() == 1;
                if (aboutShown) {
                    QList<QPushButton*> buttons = about[0]->findChildren<QPushButton*>();
                    ASSERT_EQ(1, buttons.size());
                    EXPECT_EQ(QStringLiteral("OK"), buttons[0]->text());
                    buttons[0]->click();
                }
            });
            popup->actions().back()->trigger();
            popup->close();
        });
        auto* corner = qobject_cast<QToolButton*>(MenuBarOf(&dialog)->cornerWidget(Qt::TopLeftCorner));
        ASSERT_NE(nullptr, corner);
        // Returns once the callback has closed the popup; by then the About box must be gone as
        // well.
        corner->click();
        EXPECT_TRUE(VisibleWindowsTitled(QStringLiteral("About vordana")).empty());
    });
    EXPECT_TRUE(aboutShown);
    EXPECT_EQ((std::vector<std::string>{"&Restore", "Mi&nimize", "Ma&ximize", "-", "&Close\tAlt+F4", "-",
                                        "&About vordana..."}),
              systemItems);
}

TEST_F(MainDialogTest, EnterOnTheControlsLeavesTheWindowOpen)
{
    for (int id : {IDC_WORDS, IDC_LANGUAGE1, IDC_TRANSLATION}) {
        SCOPED_TRACE(id);
        // Should Enter wrongly bring up the quit question, the answer is Yes, so the window would
        // close and the test notice it.
        MessageBoxRecorder boxes(IDYES);
        CDictMainDialog dialog;
        const std::intptr_t result = RunModal(dialog, [&] {
            // Opening the dialog in an empty folder can bring up boxes of its own; they are
            // dropped so that only those caused by Enter count.
            boxes.boxes.clear();
            PressKey(dialog.GetDlgItem(id), Qt::Key_Return);
            PressKey(dialog.GetDlgItem(id), Qt::Key_Enter);
            EXPECT_TRUE(dialog.IsWindowVisible());
            EXPECT_TRUE(boxes.boxes.empty());
        });
        // A quit would give IDCANCEL, as the test of the ways to quit shows; -2 is the result when
        // the steps end with the dialog still open.
        EXPECT_EQ(-2, result);
    }
}

enum class QuitBy { kEscape, kCloseBox, kQuitButton, kEnterOnQuit, kFileQuit };

// Each way goes through a key, a click or the menu, as a person would, and not by ending the
// dialog directly. Escape is sent to the word list, so it has to find its way from a control to
// the dialog.
void Quit(CDictMainDialog& dialog, QuitBy way)
{
    switch (way) {
    case QuitBy::kEscape:
        PressKey(dialog.GetDlgItem(IDC_WORDS), Qt::Key_Escape);
        break;
    case QuitBy::kCloseBox:
        WidgetOf(&dialog)->close();
        break;
    case QuitBy::kQuitButton:
        Click(dialog.GetDlgItem(IDCANCEL));
        break;
    case QuitBy::kEnterOnQuit:
        PressKey(dialog.GetDlgItem(IDCANCEL), Qt::Key_Return);
        break;
    case QuitBy::kFileQuit:
        ChooseMenu(&dialog, {"&File", "&Quit"});
        break;
    }
}

TEST_F(MainDialogTest, EveryWayToQuitAsksOnceAndOnlyYesQuits)
{
    const QuitBy ways[] = {QuitBy::kEscape, QuitBy::kCloseBox, QuitBy::kQuitButton, QuitBy::kEnterOnQuit,
                           QuitBy::kFileQuit};
    for (QuitBy way : ways) {
        // The trace shows the position in QuitBy: 0 is Escape, 4 is Quit in the File menu.
        SCOPED_TRACE(static_cast<int>(way));
        MessageBoxRecorder boxes(IDNO);
        CDictMainDialog dialog;
        const std::intptr_t result = RunModal(dialog, [&] {
            CListBox* words = static_cast<CListBox*>(dialog.GetDlgItem(IDC_WORDS));
            // The window is filled so that a quit answered No has something to lose: three words,
            // the second selected, and a translation. Index -1 appends, even in a sorted list.
            for (const char* word : {"ant", "bee", "cat"})
                words->InsertString(-1, word);
            words->SetCurSel(1);
            dialog.GetDlgItem(IDC_TRANSLATION)->SetWindowText("albina\r\n");
            boxes.boxes.clear();

            Quit(dialog, way);
            // Exactly one box: a way that passed through both the closing of the window and the
            // Cancel command could ask twice. The ASSERT also guards the use of boxes[0] below.
            ASSERT_EQ(1u, boxes.boxes.size());
            EXPECT_EQ("Do you really want to quit?", boxes.boxes[0].text);
            EXPECT_EQ("vordana", boxes.boxes[0].caption);
            EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, boxes.boxes[0].type);
            EXPECT_TRUE(dialog.IsWindowVisible());
            EXPECT_EQ(3, words->GetCount());
            EXPECT_EQ(1, words->GetCurSel());
            CString text;
            dialog.GetDlgItem(IDC_TRANSLATION)->GetWindowText(text);
            EXPECT_EQ("albina\r\n", text.Str());

            boxes.answer = IDYES;
            Quit(dialog, way);
            // The list isn't cleared in between, so 2 is one question for the No and one for the
            // Yes.
            EXPECT_EQ(2u, boxes.boxes.size());
        });
        EXPECT_EQ(IDCANCEL, result);
        // The dialog object outlives its window: after the modal run it must no longer hold a
        // handle.
        EXPECT_EQ(nullptr, dialog.m_hWnd);
    }
}

} // namespace
