// The open-file dialog's filter strings, the folder it opens in, its
// effect on the working directory, and the settings it does not keep.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "file_dialog.h"
#include "scoped_variable.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

// One filter string and the entries it must split into, in order, each as a description and its
// patterns.
struct FilterCase
{
    const char* filter;
    std::vector<std::pair<std::string, std::string>> filters;
};

// Descriptions and patterns alternate between the bars, and a double bar ends the string.
// "Texts|*.txt;*.text||" gives one entry whose patterns are parted by a space instead of a
// semicolon. "*.*" becomes "*", since as a plain wildcard it would miss names without a dot. A
// description without a pattern gets "*", and an empty string gives no entries.
TEST(FileDialogFilter, SplitsDescriptionsAndPatterns)
{
    const FilterCase cases[] = {
        {"Config files (*.cfg)|*.cfg|All files (*.*)|*.*||",
         {{"Config files (*.cfg)", "*.cfg"}, {"All files (*.*)", "*"}}},
        {"Texts|*.txt;*.text||", {{"Texts", "*.txt *.text"}}},
        {"Anything|", {{"Anything", "*"}}},
        {"", {}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.filter);
        std::vector<std::pair<std::string, std::string>> parsed;
        // Copied into pairs, which can be compared as a whole vector.
        for (const FileDialogFilter& filter : ParseFileDialogFilter(c.filter))
            parsed.emplace_back(filter.description, filter.patterns);
        EXPECT_EQ(c.filters, parsed);
    }
}

// The three dialogs run in a fixed order: the one with OFN_NOCHANGEDIR comes first, while the
// working directory is still the test folder, because the second one moves it to "sub".
TEST(FileDialog, ChoosingAFileMovesTheWorkingDirectoryUnlessAskedNotTo)
{
    WorkingFolder folder;
    std::filesystem::create_directory(folder.PathOf("sub"));
    const std::string chosen = folder.Write("sub/x.cfg", "");
    // This function answers in place of a real dialog: true with a path stands for a chosen file,
    // false for cancelling. It holds |chosen| by reference, so it must be removed before the test
    // ends.
    PlatformTestSeam::AnswerFileDialogs([&](const PlatformTestSeam::FileDialogRequest&, std::string* path) {
        *path = chosen;
        return true;
    });
    CFileDialog keep(TRUE, nullptr, nullptr, OFN_NOCHANGEDIR, "All|*.*||");
    EXPECT_EQ(IDOK, keep.DoModal());
    EXPECT_EQ(chosen, keep.GetPathName().Str());
    EXPECT_EQ(std::filesystem::path(folder.Path()), std::filesystem::current_path());

    CFileDialog move(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "All|*.*||");
    EXPECT_EQ(IDOK, move.DoModal());
    // The directory becomes the one that holds the chosen file, not the file's own path.
    EXPECT_EQ(std::filesystem::path(folder.PathOf("sub")), std::filesystem::current_path());

    PlatformTestSeam::AnswerFileDialogs([](const PlatformTestSeam::FileDialogRequest&, std::string*) { return false; });
    CFileDialog cancel(TRUE);
    EXPECT_EQ(IDCANCEL, cancel.DoModal());
    EXPECT_EQ("", cancel.GetPathName().Str());
    // The answer function is shared by the whole program, so it is taken away before other tests
    // open dialogs.
    PlatformTestSeam::AnswerFileDialogs(nullptr);
}

// One environment and the folder the dialog should open in. An absent value stands for a variable
// that is not set, which differs from one that is set but empty.
struct StartCase
{
    const char* label;
    std::optional<std::string> dataHome; // relative to the test folder when not absolute
    // When false, the value goes into the environment as it stands, so "data" stays a relative
    // path.
    bool absoluteDataHome;
    std::optional<std::string> home;
    std::vector<std::string> folders; // made in the test folder
    std::string expected;             // relative to the test folder; "" is the working directory
};

// An absolute XDG_DATA_HOME decides alone: if it has no vordana folder, the one under HOME is not
// tried and the working directory is used, as the second case shows. A relative, empty or unset
// value gives way to .local/share under HOME, and if that has no vordana folder either, the
// working directory remains.
TEST(FileDialog, OpensInTheImportedPairsFolderElseTheWorkingDirectory)
{
    const StartCase cases[] = {
        {"data home set", "data", true, "home", {"data/vordana", "home/.local/share/vordana"}, "data/vordana"},
        {"data home without vordana", "data", true, "home", {"data", "home/.local/share/vordana"}, ""},
        {"relative data home is ignored", "data", false, "home", {"data/vordana", "home/.local/share/vordana"},
         "home/.local/share/vordana"},
        {"empty data home is ignored", "", false, "home", {"home/.local/share/vordana"}, "home/.local/share/vordana"},
        {"no data home", std::nullopt, false, "home", {"home/.local/share/vordana"}, "home/.local/share/vordana"},
        {"no vordana folder", std::nullopt, false, "home", {"home/.local/share"}, ""},
        {"no home", std::nullopt, false, std::nullopt, {}, ""},
        {"a file is not a folder", std::nullopt, false, "home", {"home/.local/share"}, ""},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.label);
        WorkingFolder folder;
        for (const std::string& made : c.folders)
            std::filesystem::create_directories(folder.PathOf(made));
        // Puts a plain file where the folder would be, so a check that only asks whether the path
        // exists would wrongly accept it.
        if (std::string(c.label) == "a file is not a folder")
            folder.Write("home/.local/share/vordana", "");
        std::optional<std::string> dataHome = c.dataHome;
        if (dataHome && c.absoluteDataHome)
            dataHome = folder.PathOf(*dataHome);
        ScopedVariable data("XDG_DATA_HOME", dataHome);
        ScopedVariable home("HOME", c.home ? std::optional<std::string>(folder.PathOf(*c.home)) : std::nullopt);
        const std::string expected = c.expected.empty() ? folder.Path() : folder.PathOf(c.expected);

        std::string asked;
        PlatformTestSeam::AnswerFileDialogs([&](const PlatformTestSeam::FileDialogRequest& request, std::string*) {
            // Only the folder asked for is of interest; answering false then cancels, which leaves
            // the working directory as it was.
            asked = request.folder;
            return false;
        });
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "All|*.*||");
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        PlatformTestSeam::AnswerFileDialogs(nullptr);
        EXPECT_EQ(std::filesystem::path(expected), std::filesystem::path(asked));
        // The function is also asked directly, under the same environment, and must agree with
        // what the dialog was given.
        EXPECT_EQ(std::filesystem::path(expected), std::filesystem::path(FileDialogStartFolder()));
        // Nothing was made on the way.
        EXPECT_EQ(c.folders.empty(), std::filesystem::is_empty(folder.Path()));
    }
}

// Runs |act| on Qt's file dialog once it shows inside DoModal.
std::intptr_t RunFileDialog(CFileDialog& dialog, const std::function<void(QFileDialog*)>& act)
{
    // Looked up anew on each call, since the dialog does not exist until DoModal has made it. The
    // result is null while no dialog, or one of another kind, is active.
    const auto shown = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
    // The context of the waiting action. It goes when this function returns, so an action that
    // never ran cannot touch a later dialog.
    QObject thisRun;
    // Queued before DoModal, which blocks until |act| has closed the dialog.
    WhenReady(&thisRun, "Qt's file dialog to show", [&] { return shown() != nullptr; }, [&] { act(shown()); });
    return dialog.DoModal();
}

// Runs Qt's own dialog, once cancelled and once accepted, and looks at the folders only after both
// rounds, so that settings written by either way of closing would be found.
TEST(FileDialog, TheRealDialogOpensInTheStartFolderAndWritesNoSettings)
{
    WorkingFolder folder;
    std::filesystem::create_directories(folder.PathOf("data/vordana"));
    const std::string chosen = folder.Write("data/vordana/pair.cfg", "");
    std::filesystem::create_directories(folder.PathOf("config"));
    ScopedVariable data("XDG_DATA_HOME", folder.PathOf("data"));
    // Where Qt would keep its dialog settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.PathOf("config")));

    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose ? "choosing a file" : "cancelling");
        // OFN_NOCHANGEDIR keeps the accepted round from moving the working directory.
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_NOCHANGEDIR, "Config files (*.cfg)|*.cfg||");
        QString openedIn;
        const std::intptr_t result = RunFileDialog(dialog, [&](QFileDialog* shown) {
            // Read before anything is typed or closed, so it is the folder the dialog opened in.
            openedIn = shown->directory().absolutePath();
            if (!choose) {
                shown->reject();
                return;
            }
            // As a person types the name and presses Enter.
            auto* name = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The name box is found by the object name Qt gives it in its own dialog.
            ASSERT_NE(nullptr, name);
            name->setText(QString::fromStdString(chosen));
            // QFileDialog declares accept as protected, while QDialog has it public. The call
            // through the base class is still virtual and reaches QFileDialog's version.
            static_cast<QDialog*>(shown)->accept(); // QFileDialog::accept, as the Open button does
        });
        EXPECT_EQ(folder.PathOf("data/vordana"), openedIn.toStdString());
        EXPECT_EQ(choose ? IDOK : IDCANCEL, result);
        EXPECT_EQ(choose ? chosen : std::string(), dialog.GetPathName().Str());
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.PathOf("config")));
    // Only pair.cfg may be there: opening the dialog must not leave anything in the data folder.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folder.PathOf("data/vordana")),
                               std::filesystem::directory_iterator()));
    // The settings path holds for the whole process, so it is set back to the user's usual place
    // before the test folder goes.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// Types |name| in Qt's dialog and presses its Open button, as a person does.
// (Keys sent to the name's box would crash Qt's Wayland plugin on a
// compositor without a keyboard.)
void TypeName(QFileDialog* shown, const std::string& name)
{
    auto* edit = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // A failed assertion returns from this function only, so the caller goes on with the dialog
    // still open.
    ASSERT_NE(nullptr, edit);
    edit->setText(QString::fromStdString(name));
    static_cast<QDialog*>(shown)->accept(); // what the Open button calls
}

// OFN_PATHMUSTEXIST demands the folder but not the file. A missing file in the test folder is
// therefore returned as typed, while one under "nowhere" brings up a message and leaves the dialog
// open.
TEST(FileDialog, ANameTypedThatDoesNotExistIsTakenInAFolderThatDoes)
{
    WorkingFolder folder;
    struct Case
    {
        const char* name;
        std::string typed;
        bool taken;
    };
    const Case cases[] = {
        {"a file that does not exist", folder.PathOf("missing.cfg"), true},
        {"a file in a folder that does not exist", folder.PathOf("nowhere/missing.cfg"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                           "Config files (*.cfg)|*.cfg||");
        bool refused = false;
        const std::intptr_t result = RunFileDialog(dialog, [&](QFileDialog* shown) {
            // A refusal is a message over the dialog, which stays.
            QObject watch;
            // The watch is set before the name is typed, because accepting a refused name shows
            // the message in a nested loop and returns only once it is closed. For a name that is
            // taken no message comes; |watch| then goes at the end of the script and the waiting
            // with it.
            WhenReady(
                &watch, "the refusal", [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                [&] {
                    refused = true;
                    QApplication::activeModalWidget()->close();
                },
                [] {}, std::chrono::milliseconds(c.taken ? 300 : kWaitLimit.count()));
            TypeName(shown, c.typed);
            if (!c.taken) {
                // Can be checked right after typing, since the message has already been shown and
                // closed by then.
                EXPECT_TRUE(refused);
                EXPECT_TRUE(shown->isVisible());
                // The refusal left the file dialog running, so it has to be closed for DoModal to
                // return.
                shown->reject();
            }
        });
        EXPECT_EQ(c.taken ? IDOK : IDCANCEL, result);
        EXPECT_EQ(c.taken ? c.typed : std::string(), dialog.GetPathName().Str());
        EXPECT_EQ(!c.taken, refused);
    }
}

// Goes the whole way from the menu through Qt's dialog to the error box. The missing name passes
// the dialog, and it is the reading of the configuration that reports it.
TEST(FileDialog, ANameTypedThatDoesNotExistGivesTheConfigErrorNamingIt)
{
    WorkingFolder folder;
    const std::string typed = folder.PathOf("missing.cfg");
    // Answers the boxes with OK and keeps their captions and texts, so none of them blocks the
    // run.
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog window;
    RunModal(window, [&] {
        boxes.boxes.clear(); // the start-up's own, for dict.cfg
        QObject thisRun;
        // Must come before the menu choice, which does not return until the file dialog it opens
        // has been closed.
        WhenReady(
            &thisRun, "Qt's file dialog to show",
            [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
            [&] { TypeName(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()), typed); });
        ASSERT_TRUE(ChooseMenu(&window, {"&File", "&Read Config File"}));
    });
    // Stops the test here if there is no box, as the next checks read the first one.
    ASSERT_EQ(1u, boxes.boxes.size());
    EXPECT_EQ("Config Error", boxes.boxes[0].caption);
    EXPECT_NE(std::string::npos, boxes.boxes[0].text.find("`" + typed + "'")) << boxes.boxes[0].text;
}

// In the data folder a folder is left out when a .cfg file of the same name lies beside it:
// eng-deu and fra-eng go, notes and older stay. The dict.cfg inside older does not count, since it
// is not beside the folder. In the other folder the same arrangement is listed in full.
TEST(FileDialog, ThePairsAreListedWithoutTheirFolders)
{
    WorkingFolder folder;
    ScopedVariable data("XDG_DATA_HOME", folder.PathOf("data"));
    const std::string pairs = folder.PathOf("data/vordana");
    for (const char* made : {"eng-deu", "fra-eng", "older", "notes"})
        std::filesystem::create_directories(pairs + "/" + made);
    folder.Write("data/vordana/eng-deu.cfg", "");
    folder.Write("data/vordana/fra-eng.cfg", "");
    folder.Write("data/vordana/older/dict.cfg", "");
    // Elsewhere a folder beside a configuration of its name is shown.
    std::filesystem::create_directories(folder.PathOf("data/other/eng-deu"));
    folder.Write("data/other/eng-deu.cfg", "");
    struct Case
    {
        std::string folder;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {pairs, {"eng-deu.cfg", "fra-eng.cfg", "notes", "older"}},
        {folder.PathOf("data/other"), {"eng-deu", "eng-deu.cfg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                           "Config files (*.cfg)|*.cfg||");
        std::vector<std::string> listed;
        RunFileDialog(dialog, [&](QFileDialog* shown) {
            // The dialog opens in the pairs' folder, so the second case has to move it; the first
            // sets the folder it is already in.
            shown->setDirectory(QString::fromStdString(c.folder));
            // What the dialog lists comes through this proxy, while the file system model below it
            // still has every entry. Reading rows from the proxy is what shows the hidden folders
            // missing.
            QAbstractProxyModel* shownModel = shown->proxyModel();
            ASSERT_NE(nullptr, shownModel);
            auto* files = qobject_cast<QFileSystemModel*>(shownModel->sourceModel());
            ASSERT_NE(nullptr, files);
            const QModelIndex source = files->index(QString::fromStdString(c.folder));
            // Everything there is a folder or a configuration: listed once
            // the model has read all of it.
            const auto entries = std::distance(std::filesystem::directory_iterator(c.folder),
                                               std::filesystem::directory_iterator());
            // The file system model fills itself in the background, so an early look would find
            // too few rows. For the pairs' folder it must reach 6 entries, 4 folders and 2 files,
            // of which the proxy then shows 4.
            ASSERT_TRUE(QTest::qWaitFor([&] { return files->rowCount(source) == entries; }, kWaitLimit.count()));
            QApplication::processEvents();
            // An index belongs to one model only, so the folder's index is translated before the
            // proxy's rows are counted under it.
            const QModelIndex root = shownModel->mapFromSource(source);
            for (int row = 0; row < shownModel->rowCount(root); ++row)
                listed.push_back(shownModel->index(row, 0, root).data().toString().toStdString());
            shown->reject();
        });
        // The order the dialog shows is not under test; sorting makes the names comparable with
        // the expected lists, which are written in sorted order.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(c.listed, listed);
    }
}

} // namespace
