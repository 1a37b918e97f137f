// The import the start from the menu offers, run in a process of its own
// behind a window the person can close: Escape and the close box ask
// first, Yes stops it and keeps only the pairs already complete, No lets
// it go on; what went wrong is told in words, never in a library's.

#include "dialog_driver.h"
#include "dict_import_dialog.h"
#include "import_error.h"
#include "imported_pairs.h"
#include "menu_start_fixture.h"
#include "resource.h"
#include "scoped_variable.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each case throws one exception, catches it and passes it to DescribeImportFailure as the failure
// of `de-en`. The text that comes back must hold the pieces in `said` and none in `unsaid`. The
// importer's two error types keep their own message, while the standard exceptions have theirs
// replaced by a plain explanation.
TEST(ImportFailures, AreToldInWordsNeverInALibrarysOwn)
{
    struct Case
    {
        const char* name;
        std::function<void()> thrower;
        std::vector<std::string> said;
        // Fragments that would show a library's raw message leaking through, or, for the
        // importer's own error, that it was taken for an internal fault.
        std::vector<std::string> unsaid;
    };
    const Case cases[] = {
        {"the importer's own error, which names the file and the fault",
         [] { throw CImportError("/usr/share/dictd/x.index", "line 3: no tab after the headword"); },
         {"/usr/share/dictd/x.index", "line 3: no tab after the headword"},
         {"fault of its own"}},
        {"a request the importer refuses",
         [] { throw CUsageError("a name may not hold a line break"); },
         {"de-en: ", "a name may not hold a line break"},
         {}},
        {"a cut past the end of a text",
         [] { throw std::out_of_range("basic_string_view::substr: __pos (which is 5) > __size (which is 0)"); },
         {"de-en: ", "fault of its own", "nothing of it was kept", "Contact"},
         {"basic_string_view", "__pos", "substr"}},
        {"memory running out", [] { throw std::bad_alloc(); }, {"de-en: ", "not enough memory"}, {"bad_alloc"}},
        {"any other exception",
         [] { throw std::runtime_error("vector::_M_realloc_insert"); },
         {"de-en: ", "fault of its own"},
         {"_M_realloc_insert"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty if the thrower throws nothing, and the searches for `said` below then fail.
        std::string text;
        try {
            c.thrower();
        } catch (const std::exception& error) {
            // Caught by reference to the base class, so the exception keeps its real type and
            // DescribeImportFailure can still tell the cases apart.
            text = DescribeImportFailure("de-en", error);
        }
        for (const std::string& said : c.said)
            EXPECT_NE(std::string::npos, text.find(said)) << text;
        for (const std::string& unsaid : c.unsaid)
            EXPECT_EQ(std::string::npos, text.find(unsaid)) << text;
    }
}

// A Ding file of |lines| entries, large enough that its import takes a
// while.
void WriteLargeDing(const std::string& path, int lines)
{
    std::ofstream out(path);
    // The number makes each entry's words distinct: for i = 7 the line is `Wort7 {n} :: word7 |
    // words7`.
    for (int i = 0; i < lines; ++i)
        out << "Wort" << i << " {n} :: word" << i << " | words" << i << "\n";
}

// Files whose names begin with a dot under |folder|: an import's
// temporaries.
std::vector<std::string> HiddenFilesUnder(const std::string& folder)
{
    std::vector<std::string> hidden;
    for (const std::string& file : FilesUnder(folder)) {
        // Only the last part of the path counts: `zz-large/.x` is hidden, `.tmp/x` is not.
        // FilesUnder lists regular files, whose names are not empty, so front() has a character to
        // read.
        if (fs::path(file).filename().string().front() == '.')
            hidden.push_back(file);
    }
    return hidden;
}

// Finds the window by its title among the visible top-level ones, since a callback running inside
// the modal loop has no other handle on it here. Gives null before it shows and after it closes,
// so callers must check or wait first.
QWidget* ImportWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QStringLiteral("Importing Dictionaries"))
            return window;
    }
    return nullptr;
}

// The text of the first label found in the import window, or an empty string when there is no
// window, so a condition that polls can call it at any moment.
std::string ImportWindowText()
{
    QWidget* window = ImportWindow();
    QLabel* label = window ? window->findChild<QLabel*>() : nullptr;
    return label ? label->text().toStdString() : std::string();
}

struct Closing
{
    const char* name;
    // Called from within the dialog's modal loop, with the import window known to exist.
    std::function<void(QWidget* window)> close;
};

// The order matters: NoToTheQuestionLetsTheImportGoOn takes the close box by its index, 1.
const Closing kClosings[] = {
    {"Escape",
     [](QWidget* window) {
         QTest::keyClick(window, Qt::Key_Escape);
     }},
    {"the close box",
     [](QWidget* window) {
         window->close();
     }},
    {"Cancel",
     [](QWidget* window) {
         // The button is found by its caption, so this does nothing if no button reads exactly
         // `Cancel`; closedWhileRunning would still be set, and the missing question is what fails
         // the test.
         for (QPushButton* button : window->findChildren<QPushButton*>()) {
             if (button->text() == QStringLiteral("Cancel"))
                 button->click();
         }
     }},
};

// Runs the import of |dictionaries| in its window, and once |ready| holds
// while it runs closes it as |closing| says, the question answered with
// |answer|.
struct ImportRun
{
    CImportOutcome outcome;
    // What DoModal returned: IDOK when the import ran to its end, IDCANCEL when it was stopped.
    std::intptr_t result = 0;
    std::vector<PlatformTestSeam::MessageBoxRequest> questions;
    // Set just before the window is closed. False means the import ended before `ready` held, so
    // the run says nothing about closing.
    bool closedWhileRunning = false;
};

// DoModal does not return until the import window is done, so both the recorder that answers the
// question and the wait that closes the window must be in place before it. The results are
// gathered after it returns.
ImportRun RunImportClosedWhen(const std::vector<CSystemDictionary>& dictionaries, const std::string& dataHome,
                              const Closing& closing, const std::function<bool()>& ready, int answer)
{
    ImportRun run;
    MessageBoxRecorder boxes(answer);
    CDictImportDialog dialog(dictionaries, dataHome);
    QObject thisRun;
    // `ready` is asked only once ImportWindow() finds something, so a condition may take the
    // window for granted.
    WhenReady(
        &thisRun, "the import to reach the point to close it", [&] { return ImportWindow() && ready(); },
        [&] {
            run.closedWhileRunning = true;
            closing.close(ImportWindow());
        },
        {}, std::chrono::minutes(2));
    run.result = dialog.DoModal();
    run.outcome = dialog.Outcome();
    run.questions = boxes.boxes;
    return run;
}

class MenuImportTest : public MenuStartTest
{
protected:
    // Sets up two installed dictionaries for each test: a tiny one, finished almost at once, and a
    // large one, which leaves time to close the window during its import. The names matter too:
    // `de-en` is imported first and `zz-large` second, so `(2 of 2)` in the window means the large
    // one.
    MenuImportTest()
    {
        InstalledDing("de-en", "Haus {n} :: house\n");
        fs::create_directories(home.PathOf("system/usr/share/trans"));
        // Its files take about half a second to write, longer under
        // AddressSanitizer, which makes the reading before slower still.
        WriteLargeDing(home.PathOf("system/usr/share/trans/zz-large"), kAddressSanitizer ? 200000 : 1000000);
        // Comes last, as the search finds only the files already written.
        dictionaries = FindSystemDictionaries(places.systemRoots);
    }

    std::string DataHome() const { return home.PathOf("data"); }
    std::string Pairs() const { return home.PathOf("data/vordana"); }

    // Keeps the order FindImportedPairs gives, which the tests compare along with the names.
    std::vector<std::string> PairNames() const
    {
        std::vector<std::string> names;
        for (const CImportedPair& pair : FindImportedPairs(Pairs()))
            names.push_back(pair.name);
        return names;
    }

    std::vector<CSystemDictionary> dictionaries;
};

TEST_F(MenuImportTest, YesToTheQuestionStopsTheImportAndKeepsOnlyThePairsComplete)
{
    // Both dictionaries must be found, or `(2 of 2)` would never show and each run would wait in
    // vain.
    ASSERT_EQ(2u, dictionaries.size());
    for (const Closing& closing : kClosings) {
        SCOPED_TRACE(closing.name);
        // The ways of closing share one fixture, so the `de-en` pair kept by the round before has
        // to go, or it could pass for this round's.
        fs::remove_all(Pairs());
        // Stopped while the large one's files are being written.
        const ImportRun run = RunImportClosedWhen(
            dictionaries, DataHome(), closing,
            [&] {
                // The label alone would hold while the large dictionary is still being read. A
                // hidden file as well shows that writing has begun, so there is something for the
                // stop to clean up.
                return ImportWindowText().find("(2 of 2)") != std::string::npos && !HiddenFilesUnder(Pairs()).empty();
            },
            IDYES);
        EXPECT_TRUE(run.closedWhileRunning);
        // An assertion that ends the test, because questions[0] is read right after it.
        ASSERT_EQ(1u, run.questions.size());
        EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, run.questions[0].type);
        EXPECT_EQ("vordana", run.questions[0].caption);
        EXPECT_NE(std::string::npos, run.questions[0].text.find("stop importing")) << run.questions[0].text;
        EXPECT_NE(std::string::npos, run.questions[0].text.find("zz-large")) << run.questions[0].text;
        EXPECT_EQ(IDCANCEL, run.result);
        EXPECT_TRUE(run.outcome.stopped);
        // `de-en` was complete before the window was closed, so its configuration is kept; being
        // stopped is not counted as a failure of `zz-large`.
        EXPECT_EQ(1u, run.outcome.configs.size());
        EXPECT_TRUE(run.outcome.failures.empty());
        EXPECT_EQ(std::vector<std::string>{"de-en"}, PairNames());
        EXPECT_TRUE(HiddenFilesUnder(Pairs()).empty());
        EXPECT_FALSE(fs::exists(Pairs() + "/zz-large"));
    }
}

TEST_F(MenuImportTest, NoToTheQuestionLetsTheImportGoOn)
{
    const Closing& closeBox = kClosings[1];
    // No hidden file is waited for here: any moment during the second import will do, as it is to
    // run to its end anyway.
    const ImportRun run = RunImportClosedWhen(
        dictionaries, DataHome(), closeBox, [] { return ImportWindowText().find("(2 of 2)") != std::string::npos; },
        IDNO);
    EXPECT_TRUE(run.closedWhileRunning);
    EXPECT_EQ(1u, run.questions.size());
    EXPECT_EQ(IDOK, run.result);
    EXPECT_FALSE(run.outcome.stopped);
    EXPECT_EQ(2u, run.outcome.configs.size());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::string>{"de-en", "zz-large"}), PairNames());
    EXPECT_TRUE(HiddenFilesUnder(Pairs()).empty());
}

// Two sources are offered, one good and one empty. Yes starts the import, the window's text is
// caught as it appears, and the empty file's failure must come as a second message box without
// keeping the good pair from opening.
TEST_F(MenuStartTest, TheImportWindowNamesWhatItImportsAndAFailureIsToldInWords)
{
    InstalledDing("de-en", "Haus {n} :: house\n");
    InstalledDing("empty", "");
    std::vector<std::string> seen;
    QObject thisRun;
    // Must be set up before StartFromMenu, which returns only after the window has been shown and
    // closed.
    WhenReady(
        &thisRun, "the import window", [] { return ImportWindow() != nullptr; },
        [&] { seen.push_back(ImportWindowText()); });
    const Started started = StartFromMenu(places, IDYES);
    ASSERT_EQ(1u, seen.size());
    // A position of 0 means the text begins with these words; more may follow them.
    EXPECT_EQ(0u, seen[0].find("Importing de-en (1 of 2)")) << seen[0];
    // The first box is the offer to import, the second the failure. IDYES answers both.
    ASSERT_EQ(2u, started.boxes.size());
    EXPECT_EQ("Import Error", started.boxes[1].caption);
    EXPECT_NE(std::string::npos, started.boxes[1].text.find("empty")) << started.boxes[1].text;
    // The one pair imported opens.
    EXPECT_EQ(std::vector<std::string>{"Haus"}, started.words);
}

TEST_F(MenuStartTest, APairInAScriptNoFontShowsNamesTheFontToInstall)
{
    InstalledDing("ar-en", "\xd8\xa8\xd9\x8a\xd8\xaa :: house\n");
    // No font at all, for fontconfig in the importing process.
    const std::string fonts = home.Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    // Set before the start, so that the process the import runs in inherits it; the variable is
    // put back when the test ends.
    ScopedVariable noFonts("FONTCONFIG_FILE", fonts);
    const Started started = StartFromMenu(places, IDYES);
    // The offer comes first, then the advice about fonts, which is information and not an error.
    ASSERT_EQ(2u, started.boxes.size());
    EXPECT_EQ("Fonts", started.boxes[1].caption);
    EXPECT_EQ(MB_OK | MB_ICONINFORMATION, started.boxes[1].type);
    for (const char* said : {"ar-en", "Arabic", "sudo apt install fonts-noto-core"})
        EXPECT_NE(std::string::npos, started.boxes[1].text.find(said)) << started.boxes[1].text;
    // The pair opens all the same.
    EXPECT_EQ(1u, started.words.size());
}

} // namespace
