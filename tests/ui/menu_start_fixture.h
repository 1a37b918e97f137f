#pragma once

// What the tests of the start from the desktop's menu share: a home folder
// of their own with its data folder and a stand-in for the system's root,
// pairs and installed dictionaries written there, and one start of the
// window from the menu with its answers given.

#include "dialog_driver.h"
#include "menu_start.h"
#include "scoped_variable.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The progress reports of the running test, in order.
std::vector<int>& ProgressReports();

// Every file under |folder|, relative to it, sorted; empty when it is not
// there.
std::vector<std::string> FilesUnder(const std::string& folder);

// A home folder of its own: data/ is the data folder (XDG_DATA_HOME), its
// vordana/ the folder of pairs, and system/ stands for the system's root.
class MenuStartTest : public testing::Test
{
protected:
    MenuStartTest();
    ~MenuStartTest() override;

    // A one-word pair named |name|, its files in their own folder; with
    // |topLevel| also NAME.cfg beside that folder, as the importer writes.
    std::string ImportedPair(const std::string& name, const std::string& word, bool topLevel = true);

    // A Ding file, a two-way source the importer makes a pair of.
    void InstalledDing(const std::string& name, const std::string& lines);

    std::string Record() { return ReadFile(home.PathOf("data/vordana/last-opened")); }

    WorkingFolder home;
    CMenuStartPlaces places;

private:
    ScopedVariable m_dataHome;
    // An English desktop, whatever the one running the tests says.
    ScopedVariable m_languages{"LANGUAGE", std::nullopt};
    ScopedVariable m_all{"LC_ALL", std::nullopt};
    ScopedVariable m_messages{"LC_MESSAGES", std::nullopt};
    ScopedVariable m_locale{"LANG", "C.UTF-8"};
};

struct Started
{
    std::vector<std::string> words;
    std::vector<PlatformTestSeam::MessageBoxRequest> boxes;
    std::vector<std::string> choosersIn; // folders the file dialog opened in
};

// Starts the window from the menu; message boxes are answered with
// |answer|, the file dialog with |choose| (empty: cancel).
Started StartFromMenu(const CMenuStartPlaces& places, int answer, const std::string& choose = {});
