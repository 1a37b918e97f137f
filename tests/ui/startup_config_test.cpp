// The configuration named on the command line: read at start instead of
// dict.cfg, from its own folder, and named in full by the error message.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string ConfigError(const std::string& path)
{
    return "Error when reading config file\n`" + path +
           "' .\nA config file should have content like :\n"
           "  lang1to2 = path_to_file_1 [#comment]\n  lang2to1 = path_to_file_2 [#other comment]\n"
           "  [lang1\t= a_simple_word [#more coment]]\n  [lang2\t= other_word [#boring comments]]\n\n"
           "Try to read other config file ! ";
}

struct StartupCase
{
    const char* name;
    // Given to SetStartupConfig, relative to the working folder unless
    // absolute is set; null for none.
    const char* argument;
    bool absolute;
    // The words shown, empty after a failure.
    std::vector<std::string> words;
    // The path the error message names, relative to the working folder;
    // null when there is no message.
    const char* namedPath;
    // The working folder afterwards, relative to the one the test began in.
    const char* folderAfter;
};

void PrintTo(const StartupCase& c, std::ostream* out)
{
    *out << c.name;
}

// The working folder holds dict.cfg over a one-word pair; dicts/ holds
// pair.cfg, whose relative paths only resolve from dicts/ itself.
class StartupConfigTest : public testing::TestWithParam<StartupCase>
{
protected:
    StartupConfigTest()
    {
        folder.Write("home.txt", "home : acasa\n");
        folder.Write("dict.cfg", "lang1to2 = home.txt\nlang2to1 = home.txt\n");
        std::filesystem::create_directory(folder.PathOf("dicts"));
        folder.Write("dicts/en-ro.txt", "dog : caine\ncat : pisica\n");
        folder.Write("dicts/ro-en.txt", "caine : dog\n");
        folder.Write("dicts/pair.cfg", "lang1to2 = en-ro.txt\nlang2to1 = ro-en.txt\nlang1 = English\n");
        folder.Write("dicts/broken.cfg", "lang1to2 = en-ro.txt\n");
    }

    WorkingFolder folder;
};

TEST_P(StartupConfigTest, LoadsTheNamedConfigurationFromItsFolder)
{
    const StartupCase& c = GetParam();
    const std::filesystem::path start = std::filesystem::current_path();
    const std::string argument = c.argument && c.absolute ? folder.PathOf(c.argument) : (c.argument ? c.argument : "");

    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    dialog.SetStartupConfig(c.argument ? argument.c_str() : nullptr);
    RunModal(dialog, [&] {
        EXPECT_EQ(c.words, ListItems(dialog.GetDlgItem(IDC_WORDS)));
        if (c.namedPath) {
            ASSERT_EQ(1u, boxes.boxes.size());
            EXPECT_EQ(ConfigError((start / c.namedPath).string()), boxes.boxes[0].text);
            EXPECT_EQ("Config Error", boxes.boxes[0].caption);
        } else {
            EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text;
        }
        EXPECT_EQ(std::filesystem::canonical(start / c.folderAfter), std::filesystem::canonical(std::filesystem::current_path()));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupConfigTest,
    testing::Values(
        StartupCase{"NoneReadsDictCfgHere", nullptr, false, {"home"}, nullptr, "."},
        StartupCase{"RelativePath", "dicts/pair.cfg", false, {"cat", "dog"}, nullptr, "dicts"},
        StartupCase{"AbsolutePath", "dicts/pair.cfg", true, {"cat", "dog"}, nullptr, "dicts"},
        StartupCase{"DotSegments", "./dicts/../dicts/pair.cfg", false, {"cat", "dog"}, nullptr, "dicts"},
        StartupCase{"FileInTheWorkingFolder", "dict.cfg", false, {"home"}, nullptr, "."},
        StartupCase{"MissingFileIsNamedInFull", "dicts/absent.cfg", false, {}, "dicts/absent.cfg", "dicts"},
        StartupCase{"IncompleteFileIsNamedInFull", "dicts/broken.cfg", false, {}, "dicts/broken.cfg", "dicts"},
        StartupCase{"MissingFolderLeavesTheWorkingFolder", "nowhere/pair.cfg", false, {}, "nowhere/pair.cfg", "."}),
    [](const testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

} // namespace
