// The main window's keys: Ctrl+1 and Ctrl+2 do what a click on a language
// button does, Ctrl+O and Ctrl+Q choose the File menu's items, which show
// them in their shortcut column under their own texts.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

namespace {

// Runs the main dialog over a small dictionary pair in a working folder and drives it with clicks
// and key presses from inside RunModal. The fixture writes the word files and dict.cfg before a
// test body makes its dialog, so the dialog finds them when it starts. The language test records
// what two dialogs show, one clicked and one typed into, and compares the records. The File menu
// tests count file dialogs and message boxes, then read the shortcuts off the menu's actions.
class ShortcutsTest : public testing::Test
{
protected:
    ShortcutsTest()
    {
        folder.Write("en-ro.txt", "dog : caine\ncat : pisica\n");
        // One word more than the other direction, so the two lists can't be mistaken for each
        // other.
        folder.Write("ro-en.txt", "caine : dog\npisica : cat\nalbina : bee\n");
        folder.Write("dict.cfg", "lang1to2 = en-ro.txt\nlang2to1 = ro-en.txt\nlang1 = English\nlang2 = Romanian\n");
    }

    // A test's handler captures its locals by reference, so it must not stay installed after the
    // test, even one that an assertion ended early.
    ~ShortcutsTest() override { PlatformTestSeam::AnswerFileDialogs(nullptr); }

    WorkingFolder folder;
};

struct Shown
{
    std::vector<std::string> words;
    int checked1;
    int checked2;
    // Compares the words and both check states, so a key that changed the list but not the buttons
    // would be noticed.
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
        CDictMainDialog clicked;
        CDictMainDialog typed;
        std::vector<Shown> byClicks;
        std::vector<Shown> byKeys;
        RunModal(clicked, [&] {
            // The second language goes first, so returning to the first is a real change whichever
            // was selected at the start.
            Click(clicked.GetDlgItem(IDC_LANGUAGE2));
            byClicks.push_back(WhatIsShown(clicked));
            Click(clicked.GetDlgItem(IDC_LANGUAGE1));
            byClicks.push_back(WhatIsShown(clicked));
        });
        RunModal(typed, [&] {
            // Looked up inside the callback, while the dialog is running and its controls exist.
            CWnd* target = typed.GetDlgItem(focus);
            PressKey(target, Qt::Key_2, Qt::ControlModifier);
            byKeys.push_back(WhatIsShown(typed));
            PressKey(target, Qt::Key_1, Qt::ControlModifier);
            byKeys.push_back(WhatIsShown(typed));
        });
        // Stops before the indexing below if a callback did not record both states.
        ASSERT_EQ(2u, byClicks.size());
        // The file has caine, pisica, albina in that order; the list shows them sorted.
        EXPECT_EQ((std::vector<std::string>{"albina", "caine", "pisica"}), byClicks[0].words);
        EXPECT_EQ((std::vector<std::string>{"cat", "dog"}), byClicks[1].words);
        EXPECT_TRUE(byKeys == byClicks);
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

TEST_F(ShortcutsTest, ControlOAndControlQChooseTheFileMenusItems)
{
    int fileDialogs = 0;
    // Counts the request and returns false without writing a path, so no other configuration is
    // chosen.
    PlatformTestSeam::AnswerFileDialogs([&](const PlatformTestSeam::FileDialogRequest&, std::string*) {
        ++fileDialogs;
        return false;
    });
    MessageBoxRecorder boxes(IDNO);
    CDictMainDialog dialog;
    const std::intptr_t result = RunModal(dialog, [&] {
        PressKey(dialog.GetDlgItem(IDC_WORDS), Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(1, fileDialogs);
        PressKey(dialog.GetDlgItem(IDC_WORDS), Qt::Key_Q, Qt::ControlModifier);
        // Exactly one box also shows that neither the start nor Ctrl+O raised a message.
        ASSERT_EQ(1u, boxes.boxes.size());
        EXPECT_EQ("Do you really want to quit?", boxes.boxes[0].text);
        // The recorder answered IDNO, so the dialog must still be up for the keys that follow.
        EXPECT_TRUE(dialog.IsWindowVisible());
        // Other modifiers are other keys.
        PressKey(dialog.GetDlgItem(IDC_WORDS), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        PressKey(dialog.GetDlgItem(IDC_WORDS), Qt::Key_Q, Qt::AltModifier);
        // Still the one box from the plain Ctrl+Q; neither variant asked again.
        EXPECT_EQ(1u, boxes.boxes.size());
        boxes.answer = IDYES;
        // Sent to another control this time; with IDYES as the answer it ends the modal loop, and
        // RunModal returns IDCANCEL.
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
        EXPECT_EQ((std::vector<std::string>{"&Read Config File", "&Quit"}), MenuTexts(file));
        const QList<QAction*> items = file->actions();
        // Guards the two index accesses that follow.
        ASSERT_EQ(2, items.size());
        EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+O")), items[0]->shortcut());
        EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+Q")), items[1]->shortcut());
        // Shown only: the window handles the keys, once.
        EXPECT_EQ(Qt::WidgetShortcut, items[0]->shortcutContext());
        EXPECT_EQ(QKeySequence(), MenuBarOf(&dialog)->actions()[1]->shortcut());
    });
}

} // namespace
