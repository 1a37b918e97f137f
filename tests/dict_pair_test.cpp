/*
 * Runs CDictPair against real files in a temporary folder: a configuration names one dictionary
 * file per direction, a load reads both, and a test then picks a direction and looks at the words.
 * Load answers 1 or 0, and after a load that could open its configuration no direction is current,
 * so SelectDirection has to come before CurrentWords. Tests that study messages, progress or
 * reading ahead call the pair directly and capture the streams themselves, while the others go
 * through QuietLoad. Progress callbacks here are lambdas without captures, so what they record
 * lies in static variables that each test clears first.
 */
#include "dict_pair.h"
#include "dictionary.h"

#include "captured_output.h"
#include "store_texts.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> CurrentWords(const CDictPair& pair)
{
    CDictionary* dictionary = pair.GetCurrent();
    return dictionary ? WordsInOrder(*dictionary) : std::vector<std::string>{"<none>"};
}

// |count| lines of a dictionary file, a word and a translation each.
std::string ManyLines(int count)
{
    // The numbers make each headword different, so no lines merge on loading and a dictionary read
    // from this text has |count| entries. A line takes 19 bytes and the digits of its number:
    // "word0 : translation" and its line feed are 20.
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "word" + std::to_string(i) + " : translation\n";
    return lines;
}

// Loads quietly: the configuration reader traces every pair on standard
// output, and failures add their lines there too.
int QuietLoad(CDictPair& pair, const std::string& path)
{
    // Both streams are given back only after Load has returned, when these objects go. A test that
    // must read the messages captures the stream itself, since the text is dropped here unless the
    // test has already failed.
    CapturedOutput trace;
    CapturedOutput errors(stderr);
    return pair.Load(path.c_str());
}

// GoogleTest builds a new fixture for each test, so a test may overwrite or add files without
// another one seeing it.
class DictPairTest : public testing::Test
{
protected:
    DictPairTest()
    {
        // The file lists dog before cat, so the expected {"cat", "dog"} in the tests shows the
        // dictionary's own order and not that of the lines.
        enRo = dir.Write("en-ro.txt", "dog : caine\ncat : pisica\n");
        roEn = dir.Write("ro-en.txt", "caine : dog\n");
        // The configuration names its files by the paths Write returned, so it loads from whatever
        // the working directory is. Its names, English and Romanian, also serve to show whether a
        // later load replaced them.
        named = dir.Write("named.cfg", "lang1to2 = " + enRo + "\nlang2to1 = " + roEn +
                                           "\nlang1 = English\nlang2 = Romanian\n");
    }

    TempDir dir;
    std::string enRo;
    std::string roEn;
    std::string named;
};

TEST_F(DictPairTest, LoadsBothDirectionsAndTheNames)
{
    CDictPair pair;
    ASSERT_EQ(1, QuietLoad(pair, named));
    // Loading chooses no direction; the pair has a current dictionary only after SelectDirection.
    EXPECT_EQ(nullptr, pair.GetCurrent());
    EXPECT_EQ("English", Take(pair.CopyLanguageName(0)));
    EXPECT_EQ("Romanian", Take(pair.CopyLanguageName(1)));
    // Only 0 and 1 are languages. An index on either side of them gives no name instead of reading
    // beyond the two.
    EXPECT_EQ("<null>", Take(pair.CopyLanguageName(2)));
    EXPECT_EQ("<null>", Take(pair.CopyLanguageName(-1)));
    EXPECT_EQ(1, pair.SelectDirection(0));
    EXPECT_EQ((std::vector<std::string>{"cat", "dog"}), CurrentWords(pair));
    EXPECT_EQ(1, pair.SelectDirection(1));
    EXPECT_EQ((std::vector<std::string>{"caine"}), CurrentWords(pair));
}

// The language of each direction's headwords, from its code key, else
// from its name; the names stay as they are.
TEST_F(DictPairTest, LanguageCodesFromTheirKeysElseFromTheNames)
{
    struct CodeCase
    {
        const char* label;
        std::string keys;
        std::string first;
        std::string second;
    };
    // In the first row the code key wins over the name, as lang1 is English but the answer is de,
    // and the three-letter ron comes out as ro. The third row leaves the second language with
    // neither key nor name, which gives an empty code.
    const CodeCase cases[] = {
        {"codes given", "lang1 = English\nlang2 = Romanian\nlang1code = de\nlang2code = ron\n", "de", "ro"},
        {"names alone", "lang1 = English\nlang2 = Romanian\n", "en", "ro"},
        {"a code the table lacks, kept", "lang1code = pt_BR\n", "pt_BR", ""},
        {"neither", "", "", ""},
    };
    for (const CodeCase& row : cases) {
        SCOPED_TRACE(row.label);
        CDictPair pair;
        ASSERT_EQ(1, QuietLoad(pair, dir.Write("codes.cfg",
                                               "lang1to2 = " + enRo + "\nlang2to1 = " + roEn + "\n" + row.keys)));
        EXPECT_EQ(pair.LanguageCode(0), row.first);
        EXPECT_EQ(pair.LanguageCode(1), row.second);
        EXPECT_EQ(pair.LanguageCode(2), "");
        // The two arguments may be evaluated in either order, so GetDirection(1) must give the
        // same dictionary before and after direction 1 is chosen. If the selection failed, the
        // comparison with null would fail too.
        EXPECT_EQ(pair.GetDirection(1), pair.SelectDirection(1) ? pair.GetCurrent() : nullptr);
    }
}

TEST_F(DictPairTest, NamesAreOptional)
{
    CDictPair pair;
    // This configuration also has no spaces around the equals signs, which must not matter.
    ASSERT_EQ(1, QuietLoad(pair, dir.Write("plain.cfg", "lang1to2=" + enRo + "\nlang2to1=" + roEn + "\n")));
    EXPECT_EQ("<null>", Take(pair.CopyLanguageName(0)));
    EXPECT_EQ("<null>", Take(pair.CopyLanguageName(1)));
}

// SelectDirection answers 1 only when the current dictionary changes. Choosing the same direction
// again, an index out of range, or a pair with nothing loaded all give 0.
TEST_F(DictPairTest, SelectDirectionReportsAChange)
{
    CDictPair pair;
    EXPECT_EQ(0, pair.SelectDirection(0)); // nothing loaded yet
    EXPECT_EQ(nullptr, pair.GetCurrent());
    ASSERT_EQ(1, QuietLoad(pair, named));
    EXPECT_EQ(1, pair.SelectDirection(0));
    EXPECT_EQ(0, pair.SelectDirection(0));
    EXPECT_EQ(1, pair.SelectDirection(1));
    EXPECT_EQ(0, pair.SelectDirection(2));
    EXPECT_EQ(0, pair.SelectDirection(-1));
    // The two refused indexes, 2 and -1, must leave direction 1 current.
    EXPECT_EQ((std::vector<std::string>{"caine"}), CurrentWords(pair));
    // A new load builds new dictionaries; none is current until chosen.
    EXPECT_EQ(1, pair.SelectDirection(0));
    ASSERT_EQ(1, QuietLoad(pair, named));
    EXPECT_EQ(nullptr, pair.GetCurrent());
    // Direction 0 was already current before the second load, so a 1 here means that the load
    // cleared the choice.
    EXPECT_EQ(1, pair.SelectDirection(0));
}

TEST_F(DictPairTest, AMissingSecondFileFailsAfterTheFirstIsLoaded)
{
    CDictPair pair;
    ASSERT_EQ(1, QuietLoad(pair, named));
    // With a direction chosen first, the null expected after the failed load shows that the load
    // dropped the choice, and not that there was none.
    pair.SelectDirection(1);
    const std::string broken = dir.Write(
        "broken.cfg", "lang1to2 = " + enRo + "\nlang2to1 = " + dir.PathOf("missing.txt") + "\nlang1 = Other\n");
    CapturedOutput trace;
    EXPECT_EQ(0, pair.Load(broken.c_str()));
    const std::string out = trace.Finish();
    EXPECT_NE(std::string::npos, out.find("Can not open for reading file: " + dir.PathOf("missing.txt")));
    EXPECT_EQ(nullptr, pair.GetCurrent());
    // The broken configuration says lang1 = Other, yet the old name remains: a load that fails on
    // a dictionary file does not take over the names.
    EXPECT_EQ("English", Take(pair.CopyLanguageName(0)));
    // After the failure both directions can still be chosen. The first holds the file that was
    // read, the second is an empty dictionary; the words of the earlier load are gone from both.
    EXPECT_EQ(1, pair.SelectDirection(0));
    EXPECT_EQ((std::vector<std::string>{"cat", "dog"}), CurrentWords(pair));
    EXPECT_EQ(1, pair.SelectDirection(1));
    EXPECT_EQ((std::vector<std::string>{}), CurrentWords(pair));
}

TEST_F(DictPairTest, MissingKeysFail)
{
    // Both file keys are required and their case counts: the third text has everything but spells
    // the key Lang1to2, and fails like the ones that lack a key. The last one can be opened but is
    // empty.
    const std::string configs[] = {
        "lang2to1 = " + roEn + "\n",
        "lang1to2 = " + enRo + "\n",
        "Lang1to2 = " + enRo + "\nlang2to1 = " + roEn + "\n",
        "",
    };
    for (const std::string& content : configs) {
        SCOPED_TRACE(content);
        CDictPair pair;
        EXPECT_EQ(0, QuietLoad(pair, dir.Write("k.cfg", content)));
        EXPECT_EQ(nullptr, pair.GetCurrent());
    }
}

TEST_F(DictPairTest, AnUnopenableConfigurationChangesNothing)
{
    CDictPair pair;
    ASSERT_EQ(1, QuietLoad(pair, named));
    pair.SelectDirection(1);
    // The address is kept so that the test can tell an untouched dictionary from one rebuilt with
    // the same words.
    CDictionary* before = pair.GetCurrent();
    EXPECT_EQ(0, QuietLoad(pair, dir.PathOf("missing.cfg")));
    EXPECT_EQ(0, QuietLoad(pair, dir.Path()));
    // Load is called directly here because QuietLoad takes a std::string, which may not be built
    // from a null pointer.
    EXPECT_EQ(0, pair.Load(nullptr));
    EXPECT_EQ(before, pair.GetCurrent());
    EXPECT_EQ((std::vector<std::string>{"caine"}), CurrentWords(pair));
    EXPECT_EQ("Romanian", Take(pair.CopyLanguageName(1)));
}

TEST_F(DictPairTest, ProgressReachesEveryDictionary)
{
    // The lambda below captures nothing and can reach the vector only because it is static. Being
    // static it also outlives the test, so it is cleared in case the test runs again in the same
    // process.
    static std::vector<int> reports;
    reports.clear();
    std::string twenty;
    for (int i = 0; i < 20; ++i)
        twenty += "a:b\n";
    const std::string config = dir.Write("progress.cfg", "lang1to2 = " + dir.Write("20.txt", twenty) +
                                                             "\nlang2to1 = " + dir.Write("4.txt", "a:b\na:b\na:b\na:b\n"));
    CDictPair pair;
    pair.SetProgressCallback([](int value) { reports.push_back(value); });
    ASSERT_EQ(1, QuietLoad(pair, config));
    // Five bytes counted per line of four: 20 lines of 80 bytes, then 4 of 16.
    EXPECT_EQ((std::vector<int>{25, 50, 75, 100, 125, 125}), reports);
}

// The window shows progress from the thread that loads, so every report of
// both files must arrive there, the first file's before the second's, as
// reading each file alone gives them: whether the second file is still being
// read when the first is in, or long done.
TEST_F(DictPairTest, ProgressOfBothFilesArrivesOnTheLoadingThreadInFileOrder)
{
    struct Report
    {
        int value;
        std::thread::id thread;
    };
    static std::vector<Report> reports;
    const ProgressCallback record = [](int value) { reports.push_back({value, std::this_thread::get_id()}); };
    const struct
    {
        int firstLines;
        int secondLines;
    } cases[] = {{300, 20000}, {20000, 300}};
    for (const auto& sizes : cases) {
        SCOPED_TRACE(std::to_string(sizes.firstLines) + " + " + std::to_string(sizes.secondLines) + " lines");
        const std::string first = ManyLines(sizes.firstLines);
        std::string second;
        // The numbers run downwards, so the words do not arrive in rising order, and each is
        // different, which makes the entry count checked at the end equal to the number of lines.
        for (int i = 0; i < sizes.secondLines; ++i)
            second += "longer" + std::to_string(sizes.secondLines - i) + " : a | b | c\n";
        const std::string files[2] = {dir.Write("first.txt", first), dir.Write("second.txt", second)};
        // The yardstick: the reports of each file loaded by a dictionary of its own, one list
        // after the other. The pair has to give exactly this sequence.
        std::vector<int> alone;
        for (const std::string& file : files) {
            reports.clear();
            CDictionary dictionary;
            dictionary.SetProgressCallback(record);
            ASSERT_EQ(1, dictionary.LoadFile(file.c_str()));
            for (const Report& report : reports)
                alone.push_back(report.value);
        }
        // Guards against comparing two empty lists. These lines are short against the file's size,
        // so no multiple of five is jumped over, and each file gives the 20 values from 5 to 100.
        // The extra byte counted per line takes the total to about 104 percent, short of 105.
        ASSERT_LE(40u, alone.size());

        // Every other round the load is begun ahead: its reports still
        // come during the Load, all of them, in order.
        for (int round = 0; round < 6; ++round) {
            const bool ahead = round % 2 == 1;
            SCOPED_TRACE(ahead ? "read ahead" : "loaded at once");
            reports.clear();
            CDictPair pair;
            pair.SetProgressCallback(record);
            const std::string config = dir.Write("two.cfg",
                                                 "lang1to2 = " + files[0] + "\nlang2to1 = " + files[1] + "\n");
            if (ahead) {
                CapturedOutput trace;
                pair.ReadAhead(config.c_str());
                // The pause leaves time for reports to come too early, before any Load, which the
                // next check would catch.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                EXPECT_TRUE(reports.empty());
            }
            ASSERT_EQ(1, QuietLoad(pair, config));
            std::vector<int> values;
            for (const Report& report : reports) {
                values.push_back(report.value);
                // GoogleTest runs the test body on the thread that calls Load, so its id is the
                // one each report must carry.
                EXPECT_EQ(std::this_thread::get_id(), report.thread);
            }
            EXPECT_EQ(alone, values);
            ASSERT_EQ(1, pair.SelectDirection(1));
            EXPECT_EQ(sizes.secondLines, pair.GetCurrent()->Count());
        }
    }
}

// A pair is read as if one file after the other: when the first fails, the
// second is neither told about nor reported on nor kept, whether it could be
// read or not.
TEST_F(DictPairTest, AMissingFirstFileLeavesTheSecondUnreadAndUntold)
{
    static int reports;
    const std::string big = ManyLines(20000);
    // The second file is once readable and once missing. Both must look the same from outside: one
    // message, about the first file, and no reports.
    const std::string seconds[] = {dir.Write("big.txt", big), dir.PathOf("also-missing.txt")};
    for (const std::string& second : seconds) {
        SCOPED_TRACE(second);
        const std::string config =
            dir.Write("first-missing.cfg", "lang1to2 = " + dir.PathOf("missing.txt") + "\nlang2to1 = " + second + "\n");
        reports = 0;
        CDictPair pair;
        pair.SetProgressCallback([](int) { ++reports; });
        CapturedOutput trace;
        EXPECT_EQ(0, pair.Load(config.c_str()));
        const std::string out = trace.Finish();
        EXPECT_NE(std::string::npos, out.find("Can not open for reading file: " + dir.PathOf("missing.txt")));
        EXPECT_EQ(std::string::npos, out.find("Can not open for reading file: " + second));
        EXPECT_EQ(0, reports);
        EXPECT_EQ(nullptr, pair.GetCurrent());
        // A failed load still leaves two dictionaries to choose from, both empty here, even when
        // the second file could have been read.
        for (int direction = 0; direction < 2; ++direction) {
            EXPECT_EQ(1, pair.SelectDirection(direction));
            EXPECT_EQ(0, pair.GetCurrent()->Count());
        }
    }
}

// The second file's failure is told after all of the first file's reports,
// as when it is tried only once the first is in.
TEST_F(DictPairTest, AMissingSecondFileIsToldAfterTheFirstFilesReports)
{
    const std::string first = ManyLines(20000);
    const std::string config = dir.Write("second-missing.cfg", "lang1to2 = " + dir.Write("first.txt", first) +
                                                                   "\nlang2to1 = " + dir.PathOf("missing.txt") + "\n");
    CDictPair pair;
    // The reports are printed to the same stream as the error message, so the positions in one
    // captured text give the order of events.
    pair.SetProgressCallback([](int value) { std::printf("<%d>", value); });
    CapturedOutput trace;
    EXPECT_EQ(0, pair.Load(config.c_str()));
    const std::string out = trace.Finish();
    // <100> is the last report: 20000 lines make 468890 bytes, counted as 488890 with one extra
    // per line, which is 104 percent and does not reach 105.
    const std::size_t lastReport = out.rfind("<100>");
    const std::size_t message = out.find("Can not open for reading file: " + dir.PathOf("missing.txt"));
    ASSERT_NE(std::string::npos, lastReport);
    ASSERT_NE(std::string::npos, message);
    EXPECT_LT(lastReport, message);
}

TEST_F(DictPairTest, RelativePathsAreTakenFromTheWorkingDirectory)
{
    const std::string config = dir.Write("relative.cfg", "lang1to2 = en-ro.txt\nlang2to1 = ./ro-en.txt\n");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    CDictPair pair;
    const int result = QuietLoad(pair, "relative.cfg");
    // The working directory belongs to the whole process. It is put back before the assertion,
    // because a failed ASSERT leaves the test at once and later tests would start in the temporary
    // folder.
    std::filesystem::current_path(previous);
    ASSERT_EQ(1, result);
    pair.SelectDirection(1);
    EXPECT_EQ((std::vector<std::string>{"caine"}), CurrentWords(pair));
}

TEST_F(DictPairTest, PathsLongerThanAThousandCharactersWork)
{
    std::filesystem::path deep = dir.Path();
    // Eight folders of 200 characters, named from a to h, make a path of over 1600 characters,
    // while each single name stays within the 255 bytes that common file systems allow.
    for (int i = 0; i < 8; ++i)
        deep /= std::string(200, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    const std::string file = (deep / "d.txt").string();
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(nullptr, out);
        std::fputs("word : cuvant\n", out);
        std::fclose(out);
    }
    const std::string config = (deep / "dict.cfg").string();
    {
        std::FILE* out = std::fopen(config.c_str(), "wb");
        ASSERT_NE(nullptr, out);
        // The two lines of the configuration are as long as the path they carry, so reading long
        // lines is tried along with opening long paths.
        std::fprintf(out, "lang1to2 = %s\nlang2to1 = %s\n", file.c_str(), file.c_str());
        std::fclose(out);
    }
    ASSERT_LT(1024u, config.size());
    CDictPair pair;
    ASSERT_EQ(1, QuietLoad(pair, config));
    pair.SelectDirection(0);
    EXPECT_EQ((std::vector<std::string>{"word"}), CurrentWords(pair));
}

TEST_F(DictPairTest, AConfigurationNamingItselfAsADictionaryLoads)
{
    const std::string self = dir.PathOf("self.cfg");
    // Read as a dictionary, a line needs a colon to give an entry. The two path lines have none,
    // as long as the temporary folder's path has none, so lang1 is the single headword.
    dir.Write("self.cfg", "lang1to2 = " + self + "\nlang2to1 = " + self + "\nlang1: English\n");
    CDictPair pair;
    ASSERT_EQ(1, QuietLoad(pair, self));
    pair.SelectDirection(0);
    EXPECT_EQ((std::vector<std::string>{"lang1"}), CurrentWords(pair));
}

TEST_F(DictPairTest, LoadingTheSameConfigurationAgainRebuildsEverything)
{
    CDictPair pair;
    // Each round replaces the two dictionaries of the round before. The ASSERTs stop at the first
    // bad round instead of failing up to fifty times.
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(1, QuietLoad(pair, named));
        ASSERT_EQ(1, pair.SelectDirection(0));
        ASSERT_EQ((std::vector<std::string>{"cat", "dog"}), CurrentWords(pair));
    }
}

// A keeper is offered each dictionary a load replaces, before any file is
// read; the one it takes stays whole and is its own, the other is freed.
TEST_F(DictPairTest, AKeeperTakesTheDictionaryALoadWouldFree)
{
    // Keep is static so that it can be passed as a plain function, with the object itself as the
    // context. Answering true takes ownership of the dictionary; answering false leaves it to the
    // pair.
    struct Keeper
    {
        CDictionary* wanted = nullptr;
        // These pointers are for comparing only: a dictionary that was refused is freed by the
        // load and must not be followed afterwards.
        std::vector<CDictionary*> offered;
        std::unique_ptr<CDictionary> kept;
        static bool Keep(CDictionary* dictionary, void* context)
        {
            auto* self = static_cast<Keeper*>(context);
            self->offered.push_back(dictionary);
            if (dictionary != self->wanted)
                return false;
            self->kept.reset(dictionary);
            return true;
        }
    };
    Keeper keeper;
    CDictPair pair;
    pair.SetDictionaryKeeper(Keeper::Keep, &keeper);
    ASSERT_EQ(1, QuietLoad(pair, named));
    // The first load replaces nothing, so there is nothing to offer.
    EXPECT_TRUE(keeper.offered.empty());
    ASSERT_EQ(1, pair.SelectDirection(0));
    keeper.wanted = pair.GetCurrent();

    const std::string broken = dir.Write("broken.cfg", "lang1to2 = " + roEn + "\nlang2to1 = missing.txt\n");
    // This load fails on its second file, yet the old dictionaries have been offered by then,
    // direction 0 first. The pair goes on with its new ones, and direction 0 now has the word from
    // ro-en.txt.
    EXPECT_EQ(0, QuietLoad(pair, broken));
    ASSERT_EQ(2u, keeper.offered.size());
    EXPECT_EQ(keeper.wanted, keeper.offered[0]);
    ASSERT_TRUE(keeper.kept);
    EXPECT_EQ((std::vector<std::string>{"cat", "dog"}), WordsInOrder(*keeper.kept));
    EXPECT_EQ(nullptr, pair.GetCurrent());
    ASSERT_EQ(1, pair.SelectDirection(0));
    EXPECT_EQ((std::vector<std::string>{"caine"}), CurrentWords(pair));

    // A configuration that cannot be opened offers nothing.
    keeper.offered.clear();
    EXPECT_EQ(0, QuietLoad(pair, dir.PathOf("absent.cfg")));
    EXPECT_TRUE(keeper.offered.empty());
}

// A load begun ahead ends as the Load alone would: a configuration that
// cannot be opened is told once, and the Load of another configuration
// drops what was begun; a pair destroyed before its Load stops reading.
TEST_F(DictPairTest, ALoadBegunAheadEndsAsTheLoadAlone)
{
    {
        CDictPair pair;
        CapturedOutput errors(stderr);
        // The path's string dies at the end of the statement, so the pointer is good only during
        // the call.
        pair.ReadAhead(dir.PathOf("absent.cfg").c_str());
        EXPECT_EQ(0, pair.Load(dir.PathOf("absent.cfg").c_str()));
        const std::string told = errors.Finish();
        const std::string message = "Can not open configuration file " + dir.PathOf("absent.cfg");
        EXPECT_NE(std::string::npos, told.find(message));
        // The first and the last place of the message are the same, so it was told once and not by
        // both ReadAhead and Load.
        EXPECT_EQ(told.find(message), told.rfind(message));
        EXPECT_EQ(0, pair.SelectDirection(0));
    }
    {
        const std::string other = dir.Write("other.cfg", "lang1to2 = " + roEn + "\nlang2to1 = " + enRo + "\n");
        CDictPair pair;
        {
            CapturedOutput trace;
            pair.ReadAhead(named.c_str());
        }
        ASSERT_EQ(1, QuietLoad(pair, other));
        ASSERT_EQ(1, pair.SelectDirection(0));
        EXPECT_EQ((std::vector<std::string>{"caine"}), CurrentWords(pair));
        // The configuration begun ahead has language names and the loaded one has none. A name
        // here would mean that something of the dropped reading got through.
        EXPECT_EQ(nullptr, pair.CopyLanguageName(0));
    }
    {
        // 200000 lines are nearly five megabytes, read for both directions, so the reading has
        // plenty left to do when the pair is destroyed right after ReadAhead.
        const std::string large = dir.Write("large.txt", ManyLines(200000));
        const std::string config = dir.Write("large.cfg", "lang1to2 = " + large + "\nlang2to1 = " + large + "\n");
        CDictPair pair;
        CapturedOutput trace;
        pair.ReadAhead(config.c_str());
    }
}

TEST(DictPairPaths, NamesThatAreNotUtf8ReachTheFilesUnchanged)
{
    // A folder and files named in Latin-1, relative and absolute.
    TempDir dir;
    // A hex escape takes in all hex digits that follow it. The letters after these escapes are not
    // hex digits; one from a to f there would change the byte.
    const std::string folder = dir.PathOf("d\xe9j\xe0");
    std::filesystem::create_directory(folder);
    const std::string there = dir.Write("d\xe9j\xe0/caf\xe9.txt", "caf\xe9 : coffee\n");
    dir.Write("d\xe9j\xe0/th\xe9.txt", "th\xe9 : tea\n");
    const std::string config = dir.Write("d\xe9j\xe0/s\xfc\xdf.cfg", "lang1to2 = " + there + "\nlang2to1 = th\xe9.txt\n");
    WorkingFolder keep;
    // The second dictionary is named without a folder, so this change must come before the load
    // for the file to be found.
    std::filesystem::current_path(folder);
    CDictPair pair;
    ASSERT_EQ(1, QuietLoad(pair, config));
    pair.SelectDirection(0);
    EXPECT_EQ(std::vector<std::string>{"caf\xe9"}, CurrentWords(pair));
    pair.SelectDirection(1);
    EXPECT_EQ(std::vector<std::string>{"th\xe9"}, CurrentWords(pair));
}

} // namespace
