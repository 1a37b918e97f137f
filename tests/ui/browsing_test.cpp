// Browsing in the main window: the start-up load, the language buttons,
// the word list, the translations, and reading another configuration.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "file_dialog.h"
#include "packed_arena.h"
#include "progress_sink.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QTextEdit>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the main window on dictionaries written to a fresh working folder and checks the list, the
// buttons, the translation box and the message boxes after clicks and menu choices. The fixture
// supplies the word files and hooks the progress reports, which RecordReport gathers in a shared
// vector; tests clear that vector to look at a single action. File dialogs are answered by a
// callback installed before the menu choice. Configuration files must be written before the step
// that reads them, and dict.cfg before the dialog runs.
std::vector<int> g_reports;

// A plain function with no object of its own, which is why the reports go to a variable at
// namespace scope.
void RecordReport(int value)
{
    g_reports.push_back(value);
}

std::string Text(CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return text.Str();
}

std::vector<std::string> Words(CDialog& dialog)
{
    return ListItems(dialog.GetDlgItem(IDC_WORDS));
}

// The cast is unchecked, so the id has to name a button of this dialog.
int Checked(CDialog& dialog, int id)
{
    return static_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck();
}

// Each test runs with a folder of its own as the working directory, holding
// an English-Romanian pair; dict.cfg is written by the tests that want one.
class BrowsingTest : public testing::Test
{
protected:
    BrowsingTest()
    {
        // "dog" and "Dog" differ only in case and must end up as one entry. "none" has a headword
        // but an empty translation.
        folder.Write("en-ro.txt", "dog : caine | catel\ncat : pisica\nbee : albina\nDog : javra\nnone : \n");
        folder.Write("ro-en.txt", "caine : dog\npisica : cat | puss\n");
        g_reports.clear();
        ObserveProgressReports(RecordReport);
    }

    ~BrowsingTest() override
    {
        // Both hooks outlast a single test. The file dialog answers capture locals of the test
        // body by reference, so leaving one installed would let a later test reach variables that
        // are gone.
        ObserveProgressReports(nullptr);
        PlatformTestSeam::AnswerFileDialogs(nullptr);
    }

    // Names both languages and puts a comment behind the second path. Returns the full path, which
    // tests may pass on as a file dialog's answer.
    std::string WriteNamedConfig(const std::string& name)
    {
        return folder.Write(name, "lang1to2 = en-ro.txt\nlang2to1 = ro-en.txt # back\nlang1 = English\nlang2 = Romanian\n");
    }

    WorkingFolder folder;
};

TEST_F(BrowsingTest, WithoutDictCfgTheWindowOpensEmptyAfterTheMessage)
{
    // Has to exist before the dialog runs, because the message comes up during the start, ahead of
    // the first check in the run.
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        ASSERT_EQ(1u, boxes.boxes.size());
        const std::string path = (std::filesystem::path(folder.Path()) / "dict.cfg").string();
        EXPECT_EQ("Error when reading config file\n`" + path +
                      "' .\nA config file should have content like :\n"
                      "  lang1to2 = path_to_file_1 [#comment]\n  lang2to1 = path_to_file_2 [#other comment]\n"
                      "  [lang1\t= a_simple_word [#more coment]]\n  [lang2\t= other_word [#boring comments]]\n\n"
                      "Try to read other config file ! ",
                  boxes.boxes[0].text);
        EXPECT_EQ("Config Error", boxes.boxes[0].caption);
        EXPECT_EQ(MB_OK | MB_ICONWARNING, boxes.boxes[0].type);
        EXPECT_TRUE(Words(dialog).empty());
        EXPECT_EQ(BST_UNCHECKED, Checked(dialog, IDC_LANGUAGE1));
        EXPECT_EQ(BST_UNCHECKED, Checked(dialog, IDC_LANGUAGE2));
        EXPECT_EQ("Language 1", Text(dialog.GetDlgItem(IDC_LANGUAGE1)));
        EXPECT_EQ("Language 2", Text(dialog.GetDlgItem(IDC_LANGUAGE2)));

        // A language button still checks; nothing else happens.
        Click(dialog.GetDlgItem(IDC_LANGUAGE2));
        EXPECT_EQ(BST_CHECKED, Checked(dialog, IDC_LANGUAGE2));
        EXPECT_EQ(BST_UNCHECKED, Checked(dialog, IDC_LANGUAGE1));
        EXPECT_TRUE(Words(dialog).empty());
        // The count is still the one from the start, so the click brought no second message.
        EXPECT_EQ(1u, boxes.boxes.size());
        EXPECT_FALSE(ProgressWindowOpen());
    });
}

TEST_F(BrowsingTest, StartsOnDirectionZeroWithTheConfiguredNames)
{
    WriteNamedConfig("dict.cfg");
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_EQ("English", Text(dialog.GetDlgItem(IDC_LANGUAGE1)));
        EXPECT_EQ("Romanian", Text(dialog.GetDlgItem(IDC_LANGUAGE2)));
        EXPECT_EQ(BST_CHECKED, Checked(dialog, IDC_LANGUAGE1));
        EXPECT_EQ(BST_UNCHECKED, Checked(dialog, IDC_LANGUAGE2));
        // Five lines in the file give four rows, in alphabetical order and not in file order, as
        // "Dog" joins "dog".
        EXPECT_EQ((std::vector<std::string>{"bee", "cat", "dog", "none"}), Words(dialog));
        EXPECT_FALSE(ProgressWindowOpen());
    });
}

TEST_F(BrowsingTest, TranslationsShowOnePerLine)
{
    WriteNamedConfig("dict.cfg");
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        CWnd* list = dialog.GetDlgItem(IDC_WORDS);
        CWnd* box = dialog.GetDlgItem(IDC_TRANSLATION);
        // Row 2 is "dog". Its first line gives two translations and the later "Dog" line adds the
        // third, in file order.
        ClickRow(list, 2);
        EXPECT_EQ("caine\r\ncatel\r\njavra\r\n", Text(box));
        // The window text uses CR LF line ends, while the Qt widget behind it holds plain LF.
        EXPECT_EQ(QStringLiteral("caine\ncatel\njavra\n"), qobject_cast<QTextEdit*>(WidgetOf(box))->toPlainText());
        ClickRow(list, 3);
        EXPECT_EQ("\r\n", Text(box)); // a single empty translation

        // Switching language alone leaves the text; selecting shows that
        // direction's translations.
        Click(dialog.GetDlgItem(IDC_LANGUAGE2));
        EXPECT_EQ((std::vector<std::string>{"caine", "pisica"}), Words(dialog));
        EXPECT_EQ("\r\n", Text(box));
        ClickRow(list, 1);
        EXPECT_EQ("cat\r\npuss\r\n", Text(box));
    });
}

// Uses a list long enough to give several progress reports, then clicks the same language again to
// show that a checked button causes no second fill.
TEST_F(BrowsingTest, TheCheckedLanguageDoesNotRefillAndTheFillReportsProgress)
{
    std::string many;
    for (int i = 0; i < 2500; ++i)
        many += "w" + std::to_string(10000 + i) + " : t\n";
    folder.Write("many.txt", many);
    folder.Write("dict.cfg", "lang1to2 = en-ro.txt\nlang2to1 = many.txt\n");
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        // Drops the reports of the start-up load, so that what follows comes from the click alone.
        g_reports.clear();
        Click(dialog.GetDlgItem(IDC_LANGUAGE2));
        EXPECT_EQ((std::vector<int>{0, 1, 2, 100}), g_reports);
        EXPECT_EQ(2500u, Words(dialog).size());
        EXPECT_FALSE(ProgressWindowOpen());

        auto* list = static_cast<CListBox*>(dialog.GetDlgItem(IDC_WORDS));
        // The selected row serves as a marker: the second click must leave it in place and report
        // no progress.
        ClickRow(list, 7);
        g_reports.clear();
        Click(dialog.GetDlgItem(IDC_LANGUAGE2));
        EXPECT_TRUE(g_reports.empty());
        EXPECT_EQ(7, list->GetCurSel());
    });
}

TEST_F(BrowsingTest, ReadingAnotherConfigurationShowsItsFirstDirection)
{
    WriteNamedConfig("dict.cfg");
    std::filesystem::create_directory(folder.PathOf("other"));
    folder.Write("other/fr-en.txt", "chat : cat\nchien : dog\n");
    folder.Write("other/en-fr.txt", "cat : chat\n");
    // Leaves out lang2 on purpose, for the check on the second button's caption at the end.
    const std::string other = folder.Write("other/fr.cfg", "lang1to2 = fr-en.txt\nlang2to1 = en-fr.txt\nlang1 = French\n");

    std::vector<PlatformTestSeam::FileDialogRequest> requests;
    // Stands in for the user: it keeps the request for the checks below, fills in a path and
    // returns true for a chosen file. Returning false means cancelled.
    PlatformTestSeam::AnswerFileDialogs([&](const PlatformTestSeam::FileDialogRequest& request, std::string* path) {
        requests.push_back(request);
        *path = other;
        return true;
    });
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        // Moves to the second direction first, so that the checks below show the load going back
        // to the first one.
        Click(dialog.GetDlgItem(IDC_LANGUAGE2));
        ASSERT_TRUE(ChooseMenu(&dialog, {"&File", "&Read Config File"}));
        // An ASSERT and not an EXPECT, because the next lines index the vector.
        ASSERT_EQ(1u, requests.size());
        EXPECT_TRUE(requests[0].open);
        EXPECT_EQ("Config files (*.cfg)|*.cfg|All files (*.*)|*.*||", requests[0].filter);
        EXPECT_EQ(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_SHOWHELP, requests[0].flags);
        EXPECT_EQ(dialog.m_hWnd, requests[0].owner);
        EXPECT_TRUE(boxes.boxes.empty());
        // The relative paths were found in the chosen file's folder.
        EXPECT_EQ(std::filesystem::path(folder.PathOf("other")), std::filesystem::current_path());
        EXPECT_EQ((std::vector<std::string>{"chat", "chien"}), Words(dialog));
        EXPECT_EQ(BST_CHECKED, Checked(dialog, IDC_LANGUAGE1));
        EXPECT_EQ(BST_UNCHECKED, Checked(dialog, IDC_LANGUAGE2));
        EXPECT_EQ("French", Text(dialog.GetDlgItem(IDC_LANGUAGE1)));
        // No second name in the new configuration: the old caption stays.
        EXPECT_EQ("Romanian", Text(dialog.GetDlgItem(IDC_LANGUAGE2)));
    });
}

// A dictionary beyond what the store can name (4 GiB; here the store is
// bounded at 3.75 MiB) fails the load with the configuration error, and
// the window stays with its words, as for a file that cannot be read.
TEST_F(BrowsingTest, ADictionaryTooLargeForTheStoreFailsTheLoadAndKeepsTheWindow)
{
    WriteNamedConfig("dict.cfg");
    std::string lines;
    // 1500 lines of about 8,000 bytes make some 12 MB, well above the bound.
    for (int i = 0; i < 1500; ++i)
        lines += "word" + std::to_string(i) + " : " + std::string(7990, 'x') + "\n";
    folder.Write("large.txt", lines);
    const std::string large = folder.Write("large.cfg", "lang1to2 = large.txt\nlang2to1 = ro-en.txt\n");
    PlatformTestSeam::AnswerFileDialogs([&](const PlatformTestSeam::FileDialogRequest&, std::string* path) {
        *path = large;
        return true;
    });
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    // Set before the run, so the small start-up load works under the same bound and must still
    // succeed, as the first check in the run confirms.
    CPackedArena::LimitSlotsForTesting(4);
    RunModal(dialog, [&] {
        ASSERT_TRUE(boxes.boxes.empty());
        ASSERT_TRUE(ChooseMenu(&dialog, {"&File", "&Read Config File"}));
        ASSERT_EQ(1u, boxes.boxes.size());
        EXPECT_EQ("Config Error", boxes.boxes[0].caption);
        EXPECT_NE(std::string::npos, boxes.boxes[0].text.find("`" + large + "' ."));
        EXPECT_TRUE(IsWindow(dialog.m_hWnd));
        EXPECT_EQ((std::vector<std::string>{"bee", "cat", "dog", "none"}), Words(dialog));
        // The load reported progress and no end to it, so its window stays
        // until a report of 100.
        EXPECT_TRUE(ProgressWindowOpen());
        // Sends the missing final report, so that the progress window does not stay open past this
        // test.
        ProgressSink(100);
    });
    // 0 lifts the bound, which would otherwise hold for the stores of later tests. A failed ASSERT
    // in the run leaves only the lambda, so this line is still reached.
    CPackedArena::LimitSlotsForTesting(0);
}

TEST_F(BrowsingTest, CancellingTheFileDialogChangesNothing)
{
    WriteNamedConfig("dict.cfg");
    PlatformTestSeam::AnswerFileDialogs([](const PlatformTestSeam::FileDialogRequest&, std::string*) { return false; });
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        // Emptied after the start, so an empty vector below means that the cancelled choice began
        // no load.
        g_reports.clear();
        ASSERT_TRUE(ChooseMenu(&dialog, {"&File", "&Read Config File"}));
        EXPECT_TRUE(g_reports.empty());
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_EQ(4u, Words(dialog).size());
        EXPECT_EQ(std::filesystem::path(folder.Path()), std::filesystem::current_path());
    });
}

TEST_F(BrowsingTest, AFailedLoadAfterAGoodOneKeepsTheOldListButNoDirection)
{
    WriteNamedConfig("dict.cfg");
    // The first file is readable and the second does not exist, so the load fails halfway, with
    // one direction already read.
    const std::string broken = folder.Write("broken.cfg", "lang1to2 = ro-en.txt\nlang2to1 = missing.txt\n");
    PlatformTestSeam::AnswerFileDialogs([&](const PlatformTestSeam::FileDialogRequest&, std::string* path) {
        *path = broken;
        return true;
    });
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        CWnd* box = dialog.GetDlgItem(IDC_TRANSLATION);
        // Puts a known text in the box, which the checks after the failed load use to tell whether
        // a selection changed it.
        ClickRow(dialog.GetDlgItem(IDC_WORDS), 1);
        EXPECT_EQ("pisica\r\n", Text(box));

        ASSERT_TRUE(ChooseMenu(&dialog, {"&File", "&Read Config File"}));
        ASSERT_EQ(1u, boxes.boxes.size());
        EXPECT_EQ("Config Error", boxes.boxes[0].caption);
        EXPECT_NE(std::string::npos, boxes.boxes[0].text.find("`" + broken + "' ."));
        EXPECT_EQ((std::vector<std::string>{"bee", "cat", "dog", "none"}), Words(dialog));

        // No direction is current: a selection shows nothing new.
        ClickRow(dialog.GetDlgItem(IDC_WORDS), 2);
        EXPECT_EQ("pisica\r\n", Text(box));
        // A language button fills the list from what was loaded.
        Click(dialog.GetDlgItem(IDC_LANGUAGE1));
        // These are the words of ro-en.txt, which the broken configuration names as its first
        // direction, although the button still says "English".
        EXPECT_EQ((std::vector<std::string>{"caine", "pisica"}), Words(dialog));
        // The second direction's file was missing, so its list comes up empty.
        Click(dialog.GetDlgItem(IDC_LANGUAGE2));
        EXPECT_TRUE(Words(dialog).empty());
        // The names of the last good load stay.
        EXPECT_EQ("English", Text(dialog.GetDlgItem(IDC_LANGUAGE1)));
    });
}

// Selects one word with six long translations. The earlier lines are cut to 32768 characters
// before the last one is added, and the last one is shown whole.
TEST_F(BrowsingTest, TheTranslationBoxCarriesAtMost32768CharactersOfEarlierLines)
{
    // Six translations of 8000 letters each, on lines of their own.
    std::string file;
    std::string joined;
    for (char letter = 'a'; letter < 'g'; ++letter) {
        file += "w : " + std::string(8000, letter) + "\n";
        // The last letter stays out of the joined text, because its line is not subject to the
        // cut.
        if (letter < 'f')
            joined += std::string(8000, letter) + "\r\n";
    }
    folder.Write("long.txt", file);
    folder.Write("dict.cfg", "lang1to2 = long.txt\nlang2to1 = long.txt\n");
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        ClickRow(dialog.GetDlgItem(IDC_WORDS), 0);
        // Five earlier lines of 8002 characters make 40010. The cut keeps four of them (32008) and
        // 760 of the letter "e"; the last line brings the total to 40770.
        const std::string expected = joined.substr(0, 32768) + std::string(8000, 'f') + "\r\n";
        const std::string shown = Text(dialog.GetDlgItem(IDC_TRANSLATION));
        // The sizes are compared on their own, so a wrong cut shows as two numbers; the check
        // below reports only true or false, not the long texts.
        EXPECT_EQ(expected.size(), shown.size());
        EXPECT_TRUE(expected == shown);
    });
}

TEST_F(BrowsingTest, TranslationsShowLineByLineWhereTheCarriedTextCutsACharacter)
{
    // An 8-bit translation, then nine in UTF-8 ("x" and 1999 "ä") of which
    // the carried text keeps eight and part of the ninth, then one more.
    const std::string umlauts = "x" + [] {
        std::string text;
        for (int i = 0; i < 1999; ++i)
            text += "\xc3\xa4";
        return text;
    }();
    // The byte E9 followed by a line end is not valid UTF-8, so this line can only be read as
    // 8-bit text.
    std::string file = "w : caf\xe9\n";
    for (int i = 0; i < 9; ++i)
        file += "w : " + umlauts + "\n";
    file += "w : ende\n";
    folder.Write("cut.txt", file);
    folder.Write("dict.cfg", "lang1to2 = cut.txt\nlang2to1 = cut.txt\n");
    std::string carried = "caf\xe9\r\n";
    for (int i = 0; i < 9; ++i)
        carried += umlauts + "\r\n";
    // The ten lines make 6 + 9 * 4001 = 36015 bytes, so the cut falls in the last of them and
    // takes its line end away too.
    carried.resize(32768);
    // 6 bytes are the first line with its CR LF, and a full umlaut line takes 3999 + 2. That
    // leaves 32768 - 6 - 32008 = 754 bytes for the ninth.
    const std::size_t ninth = 32768 - 6 - 8 * (umlauts.size() + 2);
    // After the one-byte "x", an even length leaves an odd number of bytes for two-byte
    // characters, so the last one is split.
    ASSERT_EQ(0u, ninth % 2) << "the cut must fall inside an \"ä\"";

    const QString umlautLine = QStringLiteral("x") + QString(1999, QChar(0xE4));
    QString shown = QStringLiteral(u"café\n");
    for (int i = 0; i < 8; ++i)
        shown += umlautLine + QLatin1Char('\n');
    // Of the 754 bytes, one is "x" and 753 belong to umlauts: 376 whole ones and one stray byte,
    // shown as the replacement character. "ende" follows on the same line because the cut removed
    // the line break.
    shown += umlautLine.left(static_cast<qsizetype>(1 + (ninth - 1) / 2)) + QChar(QChar::ReplacementCharacter) +
             QStringLiteral("ende\n");

    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        ClickRow(dialog.GetDlgItem(IDC_WORDS), 0);
        CWnd* box = dialog.GetDlgItem(IDC_TRANSLATION);
        // The box keeps the bytes as they were cut, and shows each line in
        // its own encoding.
        EXPECT_TRUE(carried + "ende\r\n" == Text(box));
        // The display is checked apart from the bytes: the first line must appear as 8-bit text
        // and the following ones as UTF-8, even though the whole text is not valid UTF-8.
        EXPECT_TRUE(shown == qobject_cast<QTextEdit*>(WidgetOf(box))->toPlainText());
    });
}

} // namespace
