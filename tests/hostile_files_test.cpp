// Files nobody should feed the program, and what they must come to: no
// crash, no hang, no leak, and the failure of a file that cannot be opened
// where there is nothing to read.

#include "config_file.h"
#include "dict_pair.h"
#include "dictionary.h"
#include "word_order.h"

#include "captured_output.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>

namespace {

// Paths to things that are not regular files, each made in |dir|.
std::vector<std::string> NonRegularPaths(const TempDir& dir)
{
    const std::string fifo = dir.PathOf("fifo");
    mkfifo(fifo.c_str(), 0600);
    const std::string dangling = dir.PathOf("dangling");
    symlink(dir.PathOf("nowhere").c_str(), dangling.c_str());
    return {dir.Path(), fifo, "/dev/null", "/dev/zero", dangling};
}

TEST(HostileFiles, WhatIsNotARegularFileCannotBeOpened)
{
    TempDir dir;
    for (const std::string& path : NonRegularPaths(dir)) {
        SCOPED_TRACE(path);
        CConfigFile config;
        CapturedOutput errors(stderr);
        EXPECT_EQ(1, config.ReadConfig(path.c_str()));
        EXPECT_EQ("Can not open configuration file " + path + "\n", errors.Finish());

        CDictionary dictionary;
        CapturedOutput trace;
        EXPECT_EQ(0, dictionary.LoadFile(path.c_str()));
        EXPECT_EQ("Can not open for reading file: " + path, trace.Finish());

        // The same path named as a dictionary by a good configuration.
        const std::string config2 = dir.Write("c.cfg", "lang1to2 = " + path + "\nlang2to1 = " + path + "\n");
        CDictPair pair;
        CapturedOutput pairTrace;
        EXPECT_EQ(0, pair.Load(config2.c_str()));
        pairTrace.Finish();
    }
}

// Loads |path| as a user without rights to it; exits 0 when the load
// failed as a file that cannot be opened.
void LoadAsNobody(const std::string& path)
{
    // Root reads files whatever their permissions; drop to nobody first.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        std::exit(3);
    CDictionary dictionary;
    const int loaded = dictionary.LoadFile(path.c_str());
    CConfigFile config;
    const int read = config.ReadConfig(path.c_str());
    std::exit(loaded == 0 && read == 1 ? 0 : 1);
}

TEST(HostileFilesDeathTest, AFileWithoutReadPermissionCannotBeOpened)
{
    TempDir dir;
    ASSERT_EQ(0, chmod(dir.Path().c_str(), 0755));
    const std::string path = dir.Write("secret.txt", "a : b\n");
    ASSERT_EQ(0, chmod(path.c_str(), 0));
    EXPECT_EXIT(LoadAsNobody(path), testing::ExitedWithCode(0), "Can not open configuration file");
}

void ExpectOrdered(CDictionary& dictionary)
{
    int count = 0;
    const CDictEntry* previous = nullptr;
    for (CDictEntry* entry = dictionary.EntryAt(0); entry; entry = dictionary.NextEntry(entry), ++count) {
        if (previous) {
            ASSERT_LT(CompareWords(previous->Word(), entry->Word()), 0);
        }
        previous = entry;
    }
    EXPECT_EQ(dictionary.Count(), count);
}

TEST(HostileFiles, ABinaryFileLoadsWhateverLinesItHolds)
{
    TempDir dir;
    std::string bytes(1 << 20, '\0');
    std::mt19937 random(3);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    CDictionary dictionary;
    ASSERT_EQ(1, dictionary.LoadFile(dir.Write("binary.bin", bytes).c_str()));
    ExpectOrdered(dictionary);
}

TEST(HostileFiles, ALineOfFiftyMegabytesIsReadInPieces)
{
    TempDir dir;
    const std::string path = dir.PathOf("long.txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << "head:";
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < 50; ++i)
            out << block;
        out << "|tail\n";
    }
    CDictionary dictionary;
    ASSERT_EQ(1, dictionary.LoadFile(path.c_str()));
    // Only the first piece has a colon.
    ASSERT_EQ(1, dictionary.Count());
    dictionary.SelectEntry(0);
    char* first = dictionary.CopyTranslation(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(8191u - 5u, std::string(first).size());
    std::free(first);
}

TEST(HostileFiles, TwoMillionOneLetterLines)
{
    TempDir dir;
    const std::string path = dir.PathOf("letters.txt");
    {
        std::ofstream out(path, std::ios::binary);
        const std::string letters = "abcdefghijklmnopqrstuvwxyz";
        std::string chunk;
        for (int i = 0; i < 2'000'000; ++i) {
            chunk += letters[static_cast<std::size_t>(i) % letters.size()];
            chunk += '\n';
        }
        out << chunk;
    }
    CDictionary dictionary;
    ASSERT_EQ(1, dictionary.LoadFile(path.c_str()));
    EXPECT_EQ(0, dictionary.Count()); // no line has a colon
}

// A file whose size says far more than the lines it holds: the lines, then
// a hole of zeros up to |size| bytes. The zeros read as lines without a
// colon. The index for words out of order must be sized from the lines
// there are; sized from the file's size, a large enough hole ends the
// program with "Insufficient memory!".
const CDictionary* g_measured = nullptr;
std::size_t g_mostReserved = 0;

// Progress arrives while the hole is read, after the lines: the index then
// holds all it will.
void NoteReserved(int)
{
    g_mostReserved = std::max(g_mostReserved, g_measured->BytesReserved());
}

TEST(HostileFiles, AFileLargerThanItsLinesIndexesOnlyTheLinesItHolds)
{
    std::string shuffled;
    for (int i = 0; i < 3000; ++i)
        shuffled += "w" + std::to_string((i * 7919) % 3000) + " : x\n";
    const struct
    {
        const char* name;
        std::string lines;
        int count;
        const char* lowest;
    } cases[] = {
        {"two lines out of order", "b : 2\na : 1\n", 2, "a"},
        {"three thousand shuffled words", shuffled, 3000, "w0"},
    };
    const off_t size = off_t{64} << 20;
    // An index sized for one word per 64 bytes of this file would take 8 MiB.
    const std::size_t limit = std::size_t{1} << 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.Write("sparse.txt", c.lines);
        ASSERT_EQ(0, truncate(path.c_str(), size));
        CDictionary dictionary;
        g_measured = &dictionary;
        g_mostReserved = 0;
        dictionary.SetProgressCallback(NoteReserved);
        ASSERT_EQ(1, dictionary.LoadFile(path.c_str()));
        EXPECT_EQ(c.count, dictionary.Count());
        ASSERT_NE(nullptr, dictionary.EntryAt(0));
        EXPECT_STREQ(c.lowest, dictionary.EntryAt(0)->Word());
        ExpectOrdered(dictionary);
        EXPECT_GT(g_mostReserved, 0u);
        EXPECT_LT(g_mostReserved, limit);
        EXPECT_LT(dictionary.BytesReserved(), limit);
    }
}

TEST(HostileFiles, TheSameConfigurationLoadedAThousandTimes)
{
    TempDir dir;
    dir.Write("a.txt", "dog : caine\ncat : pisica\n");
    const std::string config = dir.Write("a.cfg", "lang1to2 = " + dir.PathOf("a.txt") + "\nlang2to1 = " +
                                                      dir.PathOf("a.txt") + "\nlang1 = A\nlang2 = B\n");
    CDictPair pair;
    CapturedOutput trace;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(1, pair.Load(config.c_str()));
        ASSERT_EQ(1, pair.SelectDirection(i % 2));
        ASSERT_EQ(2, pair.GetCurrent()->Count());
    }
    trace.Finish();
}

TEST(HostileFiles, LoadingAndFreeingTwoHundredTimesLeavesTheHeapAsItWas)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "the sanitizer's allocator keeps no such count; LeakSanitizer checks this build instead";
    TempDir dir;
    std::string words;
    for (int i = 0; i < 5000; ++i)
        words += "w" + std::to_string((i * 7919) % 5000) + " : a | b\n";
    dir.Write("w.txt", words);
    const std::string config = dir.Write("w.cfg", "lang1to2 = " + dir.PathOf("w.txt") + "\nlang2to1 = " +
                                                      dir.PathOf("w.txt") + "\nlang1 = A\n");
    CapturedOutput trace;
    {
        CDictPair warmUp;
        warmUp.Load(config.c_str());
    }
    const std::size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
    for (int i = 0; i < 200; ++i) {
        CDictPair pair;
        ASSERT_EQ(1, pair.Load(config.c_str()));
        pair.SelectDirection(0);
        pair.GetCurrent()->SelectEntry(i);
        std::free(pair.GetCurrent()->CopyTranslation(0));
    }
    const std::size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;
    trace.Finish();
    EXPECT_LE(after, before + 4096) << "heap in use grew from " << before << " to " << after << " bytes";
}

} // namespace
