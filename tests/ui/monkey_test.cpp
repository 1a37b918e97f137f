// The main window under a long run of random actions, and under a series of
// configurations read one after another. A failure names the seed that
// replays it: VORDANA_MONKEY_SEED=<seed> ui_tests --gtest_filter='Monkey*';
// any other number tries other paths.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

std::string Text(CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return text.Str();
}

// Writes configurations good and bad into |folder|; returns their paths,
// good ones first.
std::vector<std::string> WriteConfigurations(const WorkingFolder& folder, int* goodCount)
{
    std::vector<std::string> paths;
    // Configuration i gets 50 + 30 * i words, from 50 in the first to 320 in the tenth, so the
    // length of the list tells which one is loaded. A line reads "c0w0 : t0 | u", a word with two
    // translations.
    for (int i = 0; i < 10; ++i) {
        std::string words;
        for (int w = 0; w < 50 + 30 * i; ++w)
            words += "c" + std::to_string(i) + "w" + std::to_string(w) + " : t" + std::to_string(w) + " | u\n";
        folder.Write("d" + std::to_string(i) + ".txt", words);
        paths.push_back(folder.Write("c" + std::to_string(i) + ".cfg",
                                     "lang1to2 = d" + std::to_string(i) + ".txt\nlang2to1 = d" + std::to_string(i) +
                                         ".txt\nlang1 = L" + std::to_string(i) + "\nlang2 = M" + std::to_string(i) +
                                         "\n"));
    }
    *goodCount = static_cast<int>(paths.size());
    // Four ways to go wrong: a file that is not there, a folder in place of a file, a
    // configuration with one of its word files missing, and bytes that are not text.
    paths.push_back(folder.PathOf("missing.cfg"));
    paths.push_back(folder.Path());
    paths.push_back(folder.Write("half.cfg", "lang1to2 = d0.txt\nlang2to1 = gone.txt\n"));
    // The length is given because the literal begins with a zero byte; without it the string would
    // end there and the file would be empty.
    paths.push_back(folder.Write("binary.cfg", std::string("\0\xff=\n\\", 5)));
    return paths;
}

TEST(Monkey, TenConfigurationsInARowLeaveTheWindowOnTheLast)
{
    WorkingFolder folder;
    int good = 0;
    const std::vector<std::string> configs = WriteConfigurations(folder, &good);
    // Moves on with each file dialog. The loop opens ten of them, so the bad configurations after
    // the tenth are not reached.
    int next = 0;
    PlatformTestSeam::AnswerFileDialogs([&](const PlatformTestSeam::FileDialogRequest&, std::string* path) {
        *path = configs[static_cast<std::size_t>(next++)];
        return true;
    });
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        for (int i = 0; i < good; ++i) {
            // The language alternates before each read, so the last read starts with Language 2
            // chosen. The check for BST_CHECKED further down shows that reading a configuration
            // goes back to the first.
            Click(dialog.GetDlgItem(i % 2 ? IDC_LANGUAGE2 : IDC_LANGUAGE1));
            ASSERT_TRUE(ChooseMenu(&dialog, {"&File", "&Read Config File"}));
            ClickRow(dialog.GetDlgItem(IDC_WORDS), i);
        }
        ControlOf<CListBox> list(dialog.GetDlgItem(IDC_WORDS));
        // For ten good configurations this is 50 + 30 * 9 = 320.
        EXPECT_EQ(50 + 30 * (good - 1), list.GetCount());
        EXPECT_EQ("c9w0", list.GetText(0).Str());
        EXPECT_EQ("L9", Text(dialog.GetDlgItem(IDC_LANGUAGE1)));
        EXPECT_EQ("M9", Text(dialog.GetDlgItem(IDC_LANGUAGE2)));
        ControlOf<CButton> first(dialog.GetDlgItem(IDC_LANGUAGE1));
        EXPECT_EQ(BST_CHECKED, first.GetCheck());
        // Row 9 in word order: c9w0, c9w1, c9w10, c9w100, ... c9w106.
        EXPECT_EQ("c9w106", list.GetText(9).Str());
        // The line "c9w106 : t106 | u" is shown with one translation to a line, each ended by a
        // carriage return and line feed. The row is the one clicked in the last round, where i is
        // 9.
        EXPECT_EQ("t106\r\nu\r\n", Text(dialog.GetDlgItem(IDC_TRANSLATION)));
    });
    PlatformTestSeam::AnswerFileDialogs(nullptr);
    EXPECT_TRUE(boxes.boxes.size() == 1); // the start-up's missing dict.cfg
}

// A fixed seed keeps runs repeatable; another one tries other paths.
unsigned SeedFromEnvironment()
{
    const char* seed = std::getenv("VORDANA_MONKEY_SEED");
    // Text that is no number becomes seed 0, which is a seed like any other.
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20261215u;
}

TEST(Monkey, FiveThousandRandomActions)
{
    const unsigned seed = SeedFromEnvironment();
    SCOPED_TRACE("VORDANA_MONKEY_SEED=" + std::to_string(seed));
    // The trace above appears with a failed check; this line names the seed in a run without one
    // too.
    std::printf("monkey seed %u\n", seed);
    std::mt19937 random(seed);
    // Gives 0 to outOf - 1, so outOf must be above zero. Actions, file choices and box answers
    // draw from the same generator: one draw more or less anywhere changes all that follows and
    // makes an old seed replay a different run.
    auto chance = [&random](int outOf) { return static_cast<int>(random() % static_cast<unsigned>(outOf)); };

    WorkingFolder folder;
    int good = 0;
    const std::vector<std::string> configs = WriteConfigurations(folder, &good);
    // The configuration read at start-up, so every window begins with words. The directions differ
    // in size, 80 words and 110, so a change of language changes the list.
    folder.Write("dict.cfg", "lang1to2 = d1.txt\nlang2to1 = d2.txt\n");
    PlatformTestSeam::AnswerFileDialogs([&](const PlatformTestSeam::FileDialogRequest&, std::string* path) {
        // One file dialog in five is cancelled.
        if (chance(5) == 0)
            return false;
        // Relative paths are taken from where the last file was chosen.
        *path = configs[static_cast<std::size_t>(chance(static_cast<int>(configs.size())))];
        std::filesystem::current_path(folder.Path());
        return true;
    });
    PlatformTestSeam::AnswerMessageBoxes([&](const PlatformTestSeam::MessageBoxRequest&) {
        // Yes comes once in twenty, and the rest is split evenly between No and OK. A rare Yes
        // lets a window last for many actions before a quit question ends it.
        return chance(20) == 0 ? IDYES : (chance(2) ? IDNO : IDOK);
    });

    const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_C,
                            Qt::Key_W, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space};
    // The 6 and the 11 passed to chance below are the lengths of this array and of keys, and must
    // change with them.
    const int controls[] = {IDC_WORDS, IDC_TRANSLATION, IDC_LANGUAGE1, IDC_LANGUAGE2, IDCANCEL, IDC_LANGUAGE_GROUP};
    int actions = 0;
    // An action may quit the window, so a new one is opened until the count is reached; the count
    // runs on across windows.
    while (actions < 5000) {
        CDictMainDialog dialog;
        RunModal(dialog, [&] {
            // Checked before every action, because the one before may have closed the window, and
            // its controls would be gone.
            while (actions < 5000 && IsWindow(dialog.m_hWnd) && dialog.IsWindowVisible()) {
                ++actions;
                // Drawn for every action, even those that do not use it.
                CWnd* control = dialog.GetDlgItem(controls[chance(6)]);
                switch (chance(8)) {
                case 0: {
                    ControlOf<CListBox> list(dialog.GetDlgItem(IDC_WORDS));
                    // An empty list would make chance divide by zero.
                    if (list.GetCount() > 0)
                        ClickRow(dialog.GetDlgItem(IDC_WORDS), chance(list.GetCount()));
                    break;
                }
                case 1:
                    Click(dialog.GetDlgItem(chance(2) ? IDC_LANGUAGE1 : IDC_LANGUAGE2));
                    break;
                case 2:
                    QTest::keyClick(WidgetOf(control), keys[chance(11)]);
                    break;
                case 3:
                    WidgetOf(&dialog)->resize(chance(1500), chance(1200));
                    break;
                case 4:
                    ChooseMenu(&dialog, {"&File", "&Read Config File"});
                    break;
                case 5:
                    // One in ten of an eighth of the actions, so about 62 sheets in 5000.
                    if (chance(10) == 0) {
                        // The About sheet, closed by a person a moment later.
                        QTimer::singleShot(0, [] {
                            if (QWidget* modal = QApplication::activeModalWidget())
                                QTest::keyClick(modal, Qt::Key_Escape);
                        });
                        ChooseMenu(&dialog, {"&About"});
                    }
                    break;
                case 6:
                    // Sends the size message directly, restored, minimised or maximised, with a
                    // size that need not match the window, so the layout has to cope with zero and
                    // with odd proportions.
                    dialog.SendMessage(WM_SIZE, static_cast<WPARAM>(chance(3)),
                                       MAKELPARAM(static_cast<UINT>(chance(2000)), static_cast<UINT>(chance(2000))));
                    break;
                default:
                    Click(control);
                    break;
                }
            }
        });
        // Choosing a file can move the working directory; it is set back so that the next window
        // finds dict.cfg.
        std::filesystem::current_path(folder.Path());
    }
    // Both lambdas refer to locals of this test, so they are withdrawn before it ends.
    PlatformTestSeam::AnswerFileDialogs(nullptr);
    PlatformTestSeam::AnswerMessageBoxes(nullptr);
    EXPECT_EQ(5000, actions);
}

} // namespace
