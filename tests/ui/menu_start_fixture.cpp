/*
 * Drives one start of the main window from the menu inside a temporary home folder and gathers
 * what the person would have seen. The fixture's constructor points the data folder and the
 * system's root into that home and begins recording progress; its destructor takes the hooks out
 * again. Tests first write pairs or installed dictionaries there, then call StartFromMenu, which
 * sets up the answers before the window runs, because the modal run blocks. The progress list is
 * shared by the whole process, so it is cleared for each test.
 */
#include "menu_start_fixture.h"

#include "dict_main_dialog.h"
#include "progress_sink.h"
#include "resource.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

void RecordReport(int value)
{
    ProgressReports().push_back(value);
}

} // namespace

std::vector<int>& ProgressReports()
{
    static std::vector<int> reports;
    return reports;
}

std::vector<std::string> FilesUnder(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    // The overload with an error code reports a missing folder as false instead of throwing, so
    // the result is simply empty.
    if (!fs::is_directory(folder, error))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

// `home` is declared before m_dataHome, so it is already built when its path is taken here.
MenuStartTest::MenuStartTest() : m_dataHome("XDG_DATA_HOME", home.PathOf("data"))
{
    places.pairsFolder = home.PathOf("data/vordana");
    places.systemRoots = CSystemDictionaryRoots::Under(home.PathOf("system"));
    ProgressReports().clear();
    ObserveProgressReports(RecordReport);
}

MenuStartTest::~MenuStartTest()
{
    ObserveProgressReports(nullptr);
    PlatformTestSeam::AnswerFileDialogs(nullptr);
}

// Both directions share one words file. Returns the configuration a start should open and record:
// NAME.cfg when it is written, otherwise the folder's own dict.cfg.
std::string MenuStartTest::ImportedPair(const std::string& name, const std::string& word, bool topLevel)
{
    fs::create_directories(home.PathOf("data/vordana/" + name));
    const std::string words = home.Write("data/vordana/" + name + "/words.txt", word + " : x\n");
    const std::string config = "lang1to2 = " + words + "\nlang2to1 = " + words + "\n";
    home.Write("data/vordana/" + name + "/dict.cfg", config);
    return topLevel ? home.Write("data/vordana/" + name + ".cfg", config)
                    : home.PathOf("data/vordana/" + name + "/dict.cfg");
}

void MenuStartTest::InstalledDing(const std::string& name, const std::string& lines)
{
    fs::create_directories(home.PathOf("system/usr/share/trans"));
    home.Write("system/usr/share/trans/" + name, lines);
}

Started StartFromMenu(const CMenuStartPlaces& places, int answer, const std::string& choose)
{
    Started started;
    PlatformTestSeam::AnswerFileDialogs([&](const PlatformTestSeam::FileDialogRequest& request, std::string* path) {
        started.choosersIn.push_back(request.folder);
        *path = choose;
        // False stands for a cancelled dialog.
        return !choose.empty();
    });
    MessageBoxRecorder boxes(answer);
    CDictMainDialog dialog;
    dialog.StartFromMenu(places);
    RunModal(dialog, [&] {
        // A choice is offered once the window shows, from a message posted
        // before: delivered now, if it was not yet.
        QCoreApplication::sendPostedEvents();
        started.words = ListItems(dialog.GetDlgItem(IDC_WORDS));
    });
    started.boxes = boxes.boxes;
    // The answer refers to this function's locals, so it must not outlive the call.
    PlatformTestSeam::AnswerFileDialogs(nullptr);
    return started;
}
