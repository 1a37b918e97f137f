// The open-file dialog's filter strings and its effect on the working
// directory.

#include "dialog_driver.h"
#include "file_dialog.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct FilterCase
{
    const char* filter;
    std::vector<std::pair<std::string, std::string>> filters;
};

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
        for (const FileDialogFilter& filter : ParseFileDialogFilter(c.filter))
            parsed.emplace_back(filter.description, filter.patterns);
        EXPECT_EQ(c.filters, parsed);
    }
}

TEST(FileDialog, ChoosingAFileMovesTheWorkingDirectoryUnlessAskedNotTo)
{
    WorkingFolder folder;
    std::filesystem::create_directory(folder.PathOf("sub"));
    const std::string chosen = folder.Write("sub/x.cfg", "");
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
    EXPECT_EQ(std::filesystem::path(folder.PathOf("sub")), std::filesystem::current_path());

    PlatformTestSeam::AnswerFileDialogs([](const PlatformTestSeam::FileDialogRequest&, std::string*) { return false; });
    CFileDialog cancel(TRUE);
    EXPECT_EQ(IDCANCEL, cancel.DoModal());
    EXPECT_EQ("", cancel.GetPathName().Str());
    PlatformTestSeam::AnswerFileDialogs(nullptr);
}

} // namespace
