// The main window's keys: Ctrl+1 and Ctrl+2 do what a click on a language
// button does, Ctrl+O and Ctrl+Q choose the File menu's items, which show
// them in their shortcut column under their own texts.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "resource.h"
#include "small_pair.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Runs the main dialog modally over a small dictionary pair and drives it from a callback with
// clicks and key presses. The tests then compare the listed words, the checked language button,
// the focus or the menu's texts. Message boxes are answered and recorded by a MessageBoxRecorder,
// which must exist before the dialog runs; file dialogs are answered by a function that one test
// installs and the fixture removes.
class ShortcutsTest : public testing::Test
{
protected:
    ShortcutsTest() { WriteSmallPair(folder); }

    // The installed answer refers to a test's local counter, so it must not stay in place for a
    // later test.
    ~ShortcutsTest() override { PlatformTestSeam::AnswerFileDialogs(nullptr); }

    // As a member it is ready before the constructor's body writes the pair into it.
    WorkingFolder folder;
};

// Holds what a language switch changes in the window, so that two ways of switching can be
// compared as a whole.
struct Shown
{
    std::vector<std::string> words;
    int checked1;
    int checked2;
    bool operator==(const Shown&) const = default;
};

Shown WhatIsShown(CDialog& dialog)
{
    return {ListItems(dialog.GetDlgItem(IDC_WORDS)),
            static_cast<CButton*>(dialog.GetDlgItem(IDC_LANGUAGE1))->GetCheck(),
            static_cast<CButton*>(dialog.GetDlgItem(IDC_LANGUAGE2))->GetCheck()};
}

TEST_F(ShortcutsTest, ControlOneAndTwoDoWhatAClickOnTheButtonDoes)
{
    // From wherever the focus is in the window.
    for (int focus : {IDC_WORDS, IDC_TRANSLATION, IDCANCEL}) {
        SCOPED_TRACE(focus);
        MessageBoxRecorder boxes(IDNO);
        // Two dialogs, run one after the other, so the keys start from a fresh window and not from
        // the state the clicks left.
        CDictMainDialog clicked;
        CDictMainDialog typed;
        std::vector<Shown> byClicks;
        std::vector<Shown> byKeys;
        RunModal(clicked, [&] {
            Click(clicked.GetDlgItem(IDC_LANGUAGE2));
            byClicks.push_back(WhatIsShown(clicked));
            Click(clicked.GetDlgItem(IDC_LANGUAGE1));
            byClicks.push_back(WhatIsShown(clicked));
        });
        RunModal(typed, [&] {
            CWnd* target = typed.GetDlgItem(focus);
            PressKey(target, Qt::Key_2, Qt::ControlModifier);
            byKeys.push_back(WhatIsShown(typed));
            PressKey(target, Qt::Key_1, Qt::ControlModifier);
            byKeys.push_back(WhatIsShown(typed));
        });
        // The callback must have reached its end, or the indexing below would go past the vector.
        ASSERT_EQ(2u, byClicks.size());
        // The list is sorted: the file has caine, pisica, albina in that order.
        EXPECT_EQ((std::vector<std::string>{"albina", "caine", "pisica"}), byClicks[0].words);
        EXPECT_EQ((std::vector<std::string>{"cat", "dog"}), byClicks[1].words);
        EXPECT_TRUE(byKeys == byClicks);
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

TEST_F(ShortcutsTest, ArrowKeysOnALanguageButtonMoveToTheOtherAndChooseIt)
{
    struct Step
    {
        Qt::Key key;
        int focus; // and checked
        std::vector<std::string> words;
    };
    const std::vector<std::string> english = {"cat", "dog"};
    const std::vector<std::string> romanian = {"albina", "caine", "pisica"};
    // Each step starts where the one before ended. From language 1, Right goes to 2, a second
    // Right wraps round to 1, and Left wraps back to 2; with two buttons, either direction leads
    // to the other.
    const Step steps[] = {
        {Qt::Key_Right, IDC_LANGUAGE2, romanian}, {Qt::Key_Right, IDC_LANGUAGE1, english},
        {Qt::Key_Left, IDC_LANGUAGE2, romanian},  {Qt::Key_Up, IDC_LANGUAGE1, english},
        {Qt::Key_Down, IDC_LANGUAGE2, romanian},
    };
    MessageBoxRecorder boxes(IDNO);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        // Chosen and focused by a click, as a person does; the focus is
        // given outright where the window system has not made the window
        // active (a compositor without a keyboard).
        Click(dialog.GetDlgItem(IDC_LANGUAGE1));
        WidgetOf(dialog.GetDlgItem(IDC_LANGUAGE1))->setFocus(Qt::MouseFocusReason);
        // The window's own focus: the progress window of each fill takes
        // the offscreen platform's activation with it when it goes.
        QWidget* frame = WidgetOf(&dialog);
        ASSERT_EQ(WidgetOf(dialog.GetDlgItem(IDC_LANGUAGE1)), frame->focusWidget());
        for (const Step& step : steps) {
            SCOPED_TRACE(QKeySequence(step.key).toString().toStdString() + " to " + std::to_string(step.focus));
            ASSERT_NE(nullptr, frame->focusWidget());
            // The key goes to whichever widget holds the window's focus, not to a button named by
            // the step, so the focus has to have really moved for the next step to work.
            QTest::keyClick(frame->focusWidget(), step.key);
            EXPECT_EQ(WidgetOf(dialog.GetDlgItem(step.focus)), frame->focusWidget());
            const Shown shown = WhatIsShown(dialog);
            EXPECT_EQ(step.words, shown.words);
            EXPECT_EQ(step.focus == IDC_LANGUAGE1 ? BST_CHECKED : BST_UNCHECKED, shown.checked1);
            EXPECT_EQ(step.focus == IDC_LANGUAGE2 ? BST_CHECKED : BST_UNCHECKED, shown.checked2);
        }
    });
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ShortcutsTest, ControlOAndControlQChooseTheFileMenusItems)
{
    int fileDialogs = 0;
    // Chooses no file: it returns false and leaves the path string alone, so only the call is
    // counted.
    PlatformTestSeam::AnswerFileDialogs([&](const PlatformTestSeam::FileDialogRequest&, std::string*) {
        ++fileDialogs;
        return false;
    });
    // With No as the first answer, Ctrl+Q asks but the window stays open for the key presses that
    // follow.
    MessageBoxRecorder boxes(IDNO);
    CDictMainDialog dialog;
    const std::intptr_t result = RunModal(dialog, [&] {
        PressKey(dialog.GetDlgItem(IDC_WORDS), Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(1, fileDialogs);
        PressKey(dialog.GetDlgItem(IDC_WORDS), Qt::Key_Q, Qt::ControlModifier);
        ASSERT_EQ(1u, boxes.boxes.size());
        EXPECT_EQ("Do you really want to quit?", boxes.boxes[0].text);
        EXPECT_TRUE(dialog.IsWindowVisible());
        // Other modifiers are other keys.
        PressKey(dialog.GetDlgItem(IDC_WORDS), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        PressKey(dialog.GetDlgItem(IDC_WORDS), Qt::Key_Q, Qt::AltModifier);
        // Still the one box from the plain Ctrl+Q: neither Ctrl+Shift+Q nor Alt+Q has asked again.
        EXPECT_EQ(1u, boxes.boxes.size());
        // From here the question is answered with Yes, so the next Ctrl+Q, sent from another
        // control, ends the modal run with IDCANCEL.
        boxes.answer = IDYES;
        PressKey(dialog.GetDlgItem(IDC_TRANSLATION), Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(IDCANCEL, result);
}

TEST_F(ShortcutsTest, TheFileMenuShowsTheKeysBesideItsUnchangedItems)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QMenu* file = MenuBarOf(&dialog)->actions()[0]->menu();
        ASSERT_NE(nullptr, file);
        // The texts are compared exactly, so a key written into the text itself, as in
        // "&Quit\tCtrl+Q", would fail here.
        EXPECT_EQ((std::vector<std::string>{"&Read Config File", "&Quit"}), MenuTexts(file));
        const QList<QAction*> items = file->actions();
        // Both items are indexed below, so a different number has to stop the callback here.
        ASSERT_EQ(2, items.size());
        EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+O")), items[0]->shortcut());
        EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+Q")), items[1]->shortcut());
        // Shown only: the window handles the keys, once.
        EXPECT_EQ(Qt::WidgetShortcut, items[0]->shortcutContext());
        EXPECT_EQ(QKeySequence(), MenuBarOf(&dialog)->actions()[1]->shortcut());
    });
}

} // namespace
