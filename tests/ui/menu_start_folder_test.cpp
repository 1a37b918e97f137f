// The data folder of the start from the menu holds what anyone with the
// person's rights put there: the record of the pair opened last and the
// pairs' configurations must be read and written so that nothing planted
// there is written through, waited on or read without end.

#include "imported_pairs.h"
#include "menu_start_fixture.h"

#include "bounded_wait.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// A file of |size| bytes that takes no room on the disk: zeros, no line
// break.
void MakeSparse(const std::string& path, off_t size)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0) << path;
    ASSERT_EQ(0, ::ftruncate(descriptor, size)) << path;
    ::close(descriptor);
}

long PeakResidentKilobytes()
{
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs |read| in a child held to a few seconds of processor time; true
// when it returned true within a few seconds of waiting, having grown by
// less than 64 MiB.
bool ReadsAtOnceInLittleMemory(const std::function<bool()>& read)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const struct rlimit seconds = {5, 5};
        ::setrlimit(RLIMIT_CPU, &seconds);
        const long before = PeakResidentKilobytes();
        const bool answered = read();
        const bool little = PeakResidentKilobytes() - before < 64 * 1024;
        ::_exit(answered && little ? 0 : 1);
    }
    int status = 0;
    return WaitForChild(child, &status, std::chrono::seconds(10)) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct PlantedRecord
{
    const char* name;
    std::function<void(const TempDir& folder, const std::string& record)> plant;
};

const PlantedRecord kPlantedRecords[] = {
    {"a link to /dev/zero",
     [](const TempDir&, const std::string& record) {
         ASSERT_EQ(0, ::symlink("/dev/zero", record.c_str()));
     }},
    {"a pipe nobody writes to",
     [](const TempDir&, const std::string& record) {
         ASSERT_EQ(0, ::mkfifo(record.c_str(), 0600));
     }},
    {"one line of 1 GB",
     [](const TempDir&, const std::string& record) {
         MakeSparse(record, off_t(1) << 30);
     }},
    {"a link to a record elsewhere",
     [](const TempDir& folder, const std::string& record) {
         const std::string real = folder.Write("real.cfg", "");
         const std::string elsewhere = folder.Write("elsewhere", real + "\n");
         ASSERT_EQ(0, ::symlink(elsewhere.c_str(), record.c_str()));
     }},
};

TEST(MenuStartFolder, ARecordThatIsNoFileOfItsOwnRecordsNothingAndIsReadAtOnce)
{
    for (const PlantedRecord& planted : kPlantedRecords) {
        SCOPED_TRACE(planted.name);
        TempDir folder;
        const std::string record = folder.PathOf(kLastOpenedRecord);
        planted.plant(folder, record);
        EXPECT_TRUE(ReadsAtOnceInLittleMemory([&] { return LastOpenedPair(folder.Path()).empty(); }));
        // Recording a pair replaces it with a record of its own.
        const std::string config = folder.Write("eng-deu.cfg", "");
        EXPECT_TRUE(ReadsAtOnceInLittleMemory([&] { return RememberOpenedPair(folder.Path(), config); }));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record)));
        EXPECT_EQ(config, LastOpenedPair(folder.Path()));
    }
}

TEST(MenuStartFolder, ALinkPlantedInTheFolderIsNeverWrittenThrough)
{
    for (const char* planted : {"last-opened", "last-opened.new", ".last-opened.new"}) {
        SCOPED_TRACE(planted);
        TempDir folder;
        TempDir elsewhere;
        const std::string victim = elsewhere.Write("precious", "keep me\n");
        ASSERT_EQ(0, ::symlink(victim.c_str(), folder.PathOf(planted).c_str()));
        const std::string config = folder.Write("eng-deu.cfg", "");
        EXPECT_TRUE(RememberOpenedPair(folder.Path(), config));
        EXPECT_EQ("keep me\n", ReadFile(victim));
        EXPECT_EQ(config, LastOpenedPair(folder.Path()));
    }
}

TEST(MenuStartFolder, ARecordOfALongPathStillCounts)
{
    TempDir folder;
    const std::string deep = folder.PathOf(std::string(200, 'd'));
    fs::create_directories(deep);
    const std::string config = deep + "/" + std::string(200, 'c') + ".cfg";
    folder.Write(fs::relative(config, folder.Path()).string(), "");
    EXPECT_TRUE(RememberOpenedPair(folder.Path(), config));
    EXPECT_EQ(config, LastOpenedPair(folder.Path()));
}

TEST(MenuStartFolder, AHugeFileAsAPairIsNoPairAndIsNeverRead)
{
    TempDir folder;
    const std::string huge = folder.PathOf("huge.cfg");
    MakeSparse(huge, off_t(1) << 40);
    EXPECT_TRUE(ReadsAtOnceInLittleMemory([&] { return !IsPlausiblePairConfig(huge); }));
    const std::string config = folder.Write("eng-deu.cfg", "lang1to2 = a\nlang2to1 = b\n");
    EXPECT_TRUE(IsPlausiblePairConfig(config));
    for (const char* notAFile : {"/dev/zero", "/dev/null", "/"})
        EXPECT_FALSE(IsPlausiblePairConfig(notAFile)) << notAFile;
}

// The window itself: what was planted gives the offer, the chooser or the
// configuration error at once, and never the wait.
TEST_F(MenuStartTest, WhatWasPlantedInTheFolderGivesTheChooserOrTheErrorAtOnce)
{
    const std::string huge = home.PathOf("data/vordana/huge.cfg");
    fs::create_directories(home.PathOf("data/vordana"));
    MakeSparse(huge, off_t(1) << 40);
    Started alone = StartFromMenu(places, IDOK);
    ASSERT_EQ(1u, alone.boxes.size());
    EXPECT_EQ("Config Error", alone.boxes[0].caption);
    EXPECT_NE(std::string::npos, alone.boxes[0].text.find("`" + huge + "'")) << alone.boxes[0].text;
    EXPECT_TRUE(alone.words.empty());
    EXPECT_FALSE(fs::exists(home.PathOf("data/vordana/last-opened")));

    // With a pair beside it and a record that is a pipe, the person chooses.
    const std::string pair = ImportedPair("eng-deu", "dog");
    ASSERT_EQ(0, ::mkfifo(home.PathOf("data/vordana/last-opened").c_str(), 0600));
    Started two = StartFromMenu(places, IDOK, pair);
    EXPECT_EQ(std::vector<std::string>{home.PathOf("data/vordana")}, two.choosersIn);
    EXPECT_EQ(std::vector<std::string>{"dog"}, two.words);
    EXPECT_EQ(pair + "\n", Record());
}

} // namespace
