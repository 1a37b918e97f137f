// Sources and requests built to break the importer, one test per fault
// found that way: each ends in exit 1 with one line naming the file (and,
// where it helps, the line or offset), in exit 2 for a request that cannot
// work, or in the correct pair; and never leaves anything behind.

#include "config_file.h"
#include "import_error.h"
#include "import_fixtures.h"
#include "importer.h"
#include "write/interrupt_cleanup.h"

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Lines = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The whole of one direction as the window lists it.
Lines Direction(const LoadedPair& pair, int direction)
{
    return pair.directions[direction];
}

// Lines of "wordNNNNN<TAB>translationNNNNN", |count| of them, more than the
// 64 KiB a source is first looked at through.
std::string ManyTabSeparatedLines(int count, const char* end = "\n")
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "word%05d\ttranslation%05d", i, i);
        text += line;
        text += end;
    }
    return text;
}

// A row of a table: a source the test writes into a folder, returning the
// path to import.
struct SourceCase
{
    const char* name;
    std::function<std::string(TempDir&)> write;
};

// A row with its outcome: the exit status and parts of what is said, the
// error line or, on success, the report.
struct OutcomeCase
{
    const char* name;
    std::function<std::string(TempDir&)> write;
    int status;
    std::vector<std::string> message;
};

class HostileSources : public ::testing::Test
{
protected:
    // Imports |test|'s source into a folder of its own and checks the
    // outcome; after a failure, also that nothing was left behind. Returns
    // the pair written, if any.
    static LoadedPair Check(const OutcomeCase& test)
    {
        TempDir folder;
        const RunResult run = RunImportCommand({"--out", folder.PathOf("out"), test.write(folder)});
        EXPECT_EQ(run.status, test.status) << run.err;
        const std::string& said = test.status == 0 ? run.out : run.err;
        for (const std::string& part : test.message)
            EXPECT_NE(said.find(part), std::string::npos) << said;
        if (test.status == 0)
            return LoadPair(folder.PathOf("out/dict.cfg"));
        ExpectOneErrorLine(run);
        EXPECT_FALSE(std::filesystem::exists(folder.PathOf("out")));
        return {};
    }

    // One line on standard error, starting with the program's name.
    static void ExpectOneErrorLine(const RunResult& run)
    {
        EXPECT_EQ(run.out, "");
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.err.rfind("vordana-import: ", 0), 0u) << run.err;
    }

    TempDir dir;
};

// A NUL byte inside a text was taken for its end: the text after it was
// lost and the store read past it, into the next entry.
TEST_F(HostileSources, NulBytesInsideTextsAreDroppedAndCounted)
{
    const std::string nul(1, '\0');
    std::string longLines;
    for (int i = 0; longLines.size() < (1 << 16); ++i)
        longLines += "filler" + std::to_string(i) + "\tf\n";
    struct Case
    {
        const char* name;
        std::function<std::string(TempDir&)> write;
        Lines lang1to2;
        std::size_t nulBytes;
    };
    const Case cases[] = {
        {"dictd body",
         [&](TempDir& d) {
             return WriteDictd(
                 d, "t", {{{"cat"}, "cat\nKat" + nul + "ze\n"}, {{"dog"}, "dog\nHund\n"}, {{"eel"}, "eel\nAal\n"}},
                 false);
         },
         {{"cat", {"Katze"}}, {"dog", {"Hund"}}, {"eel", {"Aal"}}},
         1},
        {"dictd index key",
         [&](TempDir& d) {
             return WriteDictd(d, "t", {{{"eat", "at" + nul + "e"}, "eat\nessen\n"}, {{"dog"}, "dog\nHund\n"}}, false);
         },
         {{"ate", {"essen"}}, {"dog", {"Hund"}}, {"eat", {"essen"}}},
         1},
        {"StarDict m field",
         [&](TempDir& d) {
             return WriteStarDict(d, "s", "x", "m", {{"cat", "Kat" + nul + "ze"}, {"dog", "Hund"}});
         },
         {{"cat", {"Katze"}}, {"dog", {"Hund"}}},
         1},
        {"tab-separated line past the first 64 KiB",
         [&](TempDir& d) { return d.Write("g.tsv", "zz1\tone\n" + longLines + "zz2\tt" + nul + "wo\nzz3\tthree\n"); },
         {},
         1},
        {"Ding line past the first 64 KiB",
         [&](TempDir& d) {
             std::string ding;
             for (int i = 0; ding.size() < (1 << 16); ++i)
                 ding += "f" + std::to_string(i) + " :: g\n";
             return d.Write("de-en", "zz1 :: one\n" + ding + "zz2 :: t" + nul + "wo\nzz3 :: three\n");
         },
         // Once in each direction.
         {},
         2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        const RunResult run = RunImportCommand({"--out", folder.PathOf("out"), test.write(folder)});
        ASSERT_EQ(run.status, 0) << run.err;
        const LoadedPair pair = LoadPair(folder.PathOf("out/dict.cfg"));
        ASSERT_TRUE(pair.loaded);
        if (!test.lang1to2.empty()) {
            EXPECT_EQ(Direction(pair, 0), test.lang1to2);
        } else {
            // Past the first 64 KiB: the text with the NUL comes out whole,
            // and so do the lines around it.
            EXPECT_EQ(pair.Translations(0, "zz1"), std::vector<std::string>{"one"});
            EXPECT_EQ(pair.Translations(0, "zz2"), std::vector<std::string>{"two"});
            EXPECT_EQ(pair.Translations(0, "zz3"), std::vector<std::string>{"three"});
        }
        EXPECT_NE(run.out.find("NUL bytes left out: " + std::to_string(test.nulBytes) + "\n"), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("Skipped entries: none"), std::string::npos) << run.out;
    }
}

// The comment of dict.cfg carried a source's title unbounded: a title long
// enough to fill the configuration reader's line, or a line break in it or
// in a source's path, started a line of its own that named another file.
TEST_F(HostileSources, DictCfgNamesExactlyTheTwoFilesWritten)
{
    const std::string injected = "lang1to2 = /etc/passwd #";
    const std::string longTitle = std::string(4093, 'x') + injected;
    const SourceCase cases[] = {
        {"StarDict bookname filling a line",
         [&](TempDir& d) {
             return WriteStarDict(d, "s", longTitle, "m", {{"dog", "Hund"}});
         }},
        {"dictd short name filling a line",
         [&](TempDir& d) {
             return WriteDictd(
                 d, "t", {{{"00databaseshort"}, "00-database-short\n" + longTitle + "\n"}, {{"dog"}, "dog\nHund\n"}},
                 false);
         }},
        {"StarDict bookname with a line feed",
         [&](TempDir& d) {
             return WriteStarDict(d, "s", "Title\r" + injected, "m", {{"dog", "Hund"}});
         }},
        {"source path with line feeds",
         [&](TempDir& d) {
             std::filesystem::create_directories(d.PathOf("q\nlang1to2 = /etc"));
             return d.Write("q\nlang1to2 = /etc/passwd\n#.tsv", "dog\tHund\n");
         }},
    };
    for (const SourceCase& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        // Inverted, so that each case writes two direction files (a source
        // that names no languages is otherwise one file both ways).
        const RunResult run = RunImportCommand(
            {"--out", folder.PathOf("out"), "--name", "pair", "--invert", test.write(folder)});
        ASSERT_EQ(run.status, 0) << run.err;
        CConfigFile config;
        ASSERT_EQ(config.ReadConfig(folder.PathOf("out/dict.cfg").c_str()), 0);
        std::vector<std::string> keys;
        for (const CConfigItem& item : config.Items())
            keys.emplace_back(item.key);
        EXPECT_EQ(keys, (std::vector<std::string>{"lang1to2", "lang2to1", "lang1", "lang2"}));
        for (const auto& [key, file] :
             {std::pair{"lang1to2", "out/lang1to2.txt"}, std::pair{"lang2to1", "out/lang2to1.txt"}}) {
            char* value = config.Lookup(key);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(std::string(value), folder.PathOf(file));
            std::free(value);
        }
        EXPECT_EQ(LoadPair(folder.PathOf("out/dict.cfg")).Translations(0, "dog"), std::vector<std::string>{"Hund"});
    }
}

// Entries far into the data were reached by reading, and keeping, all the
// data before them; a small compressed file could so take gigabytes.
TEST_F(HostileSources, MemoryIsBoundedByTheEntryNotTheFile)
{
    const std::uint64_t gigabyte = std::uint64_t(1) << 30;
    const std::size_t chunk = 65535;
    const std::size_t zeroChunks = gigabyte / chunk + 1;
    const SourceCase cases[] = {
        {"plain .dict with its entry after a gigabyte of nothing",
         [&](TempDir& d) {
             const std::string index = d.Write("sparse.index", "dog\t" + Base64Number(gigabyte) + "\tJ\n");
             d.Write("sparse.dict", "");
             if (::truncate(d.PathOf("sparse.dict").c_str(), static_cast<off_t>(gigabyte)) != 0)
                 throw std::runtime_error("truncate");
             const int file = ::open(d.PathOf("sparse.dict").c_str(), O_WRONLY | O_APPEND);
             if (file < 0 || ::write(file, "dog\nHund\n", 9) != 9 || ::close(file) != 0)
                 throw std::runtime_error("append");
             return index;
         }},
        {"dictzip with its entry after a gigabyte of zeros",
         [&](TempDir& d) {
             d.Write("zeros.dict.dz", ZeroChunksBetween("", zeroChunks, "dog\nHund\n", chunk));
             return d.Write("zeros.index", "dog\t" + Base64Number(zeroChunks * chunk) + "\tJ\n");
         }},
    };
    // What a child that imports nothing holds: the test process itself.
    const ChildOutcome idle = RunInChild([] { return RunResult{0, "", ""}; });
    for (const SourceCase& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        const std::string source = test.write(folder);
        const ChildOutcome child = RunInChild([&] {
            return RunImportCommand({"--out", folder.PathOf("out"), source});
        });
        ASSERT_EQ(child.status, 0) << child.run.err;
        EXPECT_LT(child.peakKilobytes - idle.peakKilobytes, 64 * 1024);
        EXPECT_EQ(LoadPair(folder.PathOf("out/dict.cfg")).Translations(0, "dog"), std::vector<std::string>{"Hund"});
    }
}

// Compressed data that goes on far past what its index reaches, and an
// index that inflates past the size its .ifo gives, are refused before
// they are inflated to their end: a few megabytes must not take hours and
// gigabytes.
TEST_F(HostileSources, CompressedDataBeyondWhatTheIndexReachesIsRefused)
{
    const std::size_t chunk = 65535;
    const std::size_t gigabyteOfChunks = (std::size_t(1) << 30) / chunk;
    const auto padded = [&](std::string text) {
        text.resize(chunk, ' ');
        return text;
    };
    const OutcomeCase cases[] = {
        {"StarDict definitions in gzip without a chunk table",
         [&](TempDir& d) {
             const std::string ifo = WriteStarDict(d, "s", "x", "m", {{"dog", "Hund"}});
             std::filesystem::remove(d.PathOf("s.dict"));
             d.Write("s.dict.dz", ZeroChunksBetween(padded("Hund"), gigabyteOfChunks, "", chunk, false));
             return ifo;
         },
         1,
         {"s.dict.dz: ", "holds more data than its index reaches"}},
        {"dictd data in dictzip chunks",
         [&](TempDir& d) {
             d.Write("t.dict.dz", ZeroChunksBetween(padded("dog\nHund\n"), gigabyteOfChunks, "", chunk));
             return d.Write("t.index", "dog\tA\tJ\n");
         },
         1,
         {"t.dict.dz: ", "holds more data than its index reaches"}},
        {"StarDict index in gzip past its idxfilesize",
         [&](TempDir& d) {
             const std::string ifo = WriteStarDict(d, "s", "x", "m", {{"dog", "Hund"}});
             const std::string idx = ReadFile(d.PathOf("s.idx"));
             std::filesystem::remove(d.PathOf("s.idx"));
             d.Write("s.idx.gz", ZeroChunksBetween("", 1024, idx, chunk, false));
             return ifo;
         },
         1,
         {"s.idx.gz: ", "inflates to more than 12 bytes"}},
    };
    for (const OutcomeCase& test : cases) {
        SCOPED_TRACE(test.name);
        Check(test);
    }
}

// What the files say about each other was not checked, and what did not
// fit was dropped without a word: a count that does not match, a second
// gzip member, bytes after the compressed data, line ends of another
// system, words that clean to nothing.
TEST_F(HostileSources, NothingIsLostSilently)
{
    std::vector<StarDictEntry> thousand;
    for (int i = 0; i < 1000; ++i)
        thousand.push_back({"w" + std::to_string(1000 + i), "t" + std::to_string(i)});
    // With the headwords of lang1to2 when the import succeeds.
    const std::pair<OutcomeCase, std::size_t> cases[] = {
        {{"StarDict wordcount above the entries",
          [&](TempDir& d) {
              const std::string ifo = WriteStarDict(d, "s", "x", "m", thousand);
              std::string text = ReadFile(ifo);
              text.replace(text.find("wordcount=1000"), 14, "wordcount=2000");
              return d.Write("s.ifo", text);
          },
          1,
          {"s.idx: ", "lists 1000 entries where its .ifo file says 2000 (wordcount)"}},
         0},
        {{"StarDict idxfilesize above the index",
          [&](TempDir& d) {
              const std::string ifo = WriteStarDict(d, "s", "x", "m", thousand);
              std::string text = ReadFile(ifo);
              const std::size_t at = text.find("idxfilesize=") + 12;
              text.insert(at, "1");
              return d.Write("s.ifo", text);
          },
          1,
          {"s.idx: ", "(idxfilesize)"}},
         0},
        {{"StarDict index of two gzip members",
          [&](TempDir& d) {
              const std::string ifo = WriteStarDict(d, "s", "x", "m", thousand);
              const std::string idx = ReadFile(d.PathOf("s.idx"));
              const std::size_t half = idx.find('\0', idx.size() / 2) + 9;
              d.Write("s.idx.gz", Gzip(idx.substr(0, half)) + Gzip(idx.substr(half)));
              std::filesystem::remove(d.PathOf("s.idx"));
              return ifo;
          },
          0,
          {"Skipped entries: none"}},
         1000},
        {{"bytes after the dictzip data",
          [&](TempDir& d) {
              const std::string index = WriteDictd(d, "t", {{{"dog"}, "dog\nHund\n"}}, true);
              d.Write("t.dict.dz", ReadFile(d.PathOf("t.dict.dz")) + "trailing bytes");
              return index;
          },
          1,
          {"t.dict.dz: ", "14 bytes after the end of the compressed data"}},
         0},
        {{"tab-separated lines ending in carriage returns alone",
          [&](TempDir& d) { return d.Write("mac.tsv", ManyTabSeparatedLines(1000, "\r")); },
          0,
          {"Entries read from", ": 1000\n"}},
         1000},
        {{"Ding words that clean to nothing",
          [&](TempDir& d) { return d.Write("de-en", "Haus {n}; {pl} :: house; [Br.]\n"); },
          0,
          {"Ding words empty after cleaning left out: 2"}},
         1},
    };
    for (const auto& [test, headwords] : cases) {
        SCOPED_TRACE(test.name);
        const LoadedPair pair = Check(test);
        if (test.status == 0) {
            EXPECT_EQ(pair.directions[0].size(), headwords);
        }
    }
}

// A source that is no regular file was opened twice, once to recognise it
// and once to read it: a pipe lost what the first look took, and a FIFO
// waited for a second writer for ever.
TEST_F(HostileSources, SourcesThatAreNotRegularFilesAreReadOnce)
{
    ::signal(SIGPIPE, SIG_IGN);
    const std::string text = ManyTabSeparatedLines(10000);
    struct Case
    {
        const char* name;
        // Makes the source and starts writing |text| into it; returns its
        // path.
        std::function<std::string(TempDir&, std::thread&)> start;
    };
    const Case cases[] = {
        {"a pipe, as /dev/stdin or <(cat file) give",
         [&](TempDir&, std::thread& writer) {
             int ends[2];
             if (::pipe(ends) != 0)
                 throw std::runtime_error("pipe");
             writer = std::thread([&text, ends] {
                 for (std::size_t done = 0; done < text.size();) {
                     const ssize_t n = ::write(ends[1], text.data() + done, text.size() - done);
                     if (n <= 0)
                         break;
                     done += static_cast<std::size_t>(n);
                 }
                 ::close(ends[1]);
             });
             return "/proc/self/fd/" + std::to_string(ends[0]);
         }},
        {"a FIFO",
         [&](TempDir& d, std::thread& writer) {
             const std::string path = d.PathOf("fifo.tsv");
             if (::mkfifo(path.c_str(), 0600) != 0)
                 throw std::runtime_error("mkfifo");
             writer = std::thread([&text, path] {
                 const int fifo = ::open(path.c_str(), O_WRONLY);
                 for (std::size_t done = 0; fifo >= 0 && done < text.size();) {
                     const ssize_t n = ::write(fifo, text.data() + done, text.size() - done);
                     if (n <= 0)
                         break;
                     done += static_cast<std::size_t>(n);
                 }
                 ::close(fifo);
             });
             return path;
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        const ChildOutcome child = RunInChild(
            [&] {
                std::thread writer;
                const std::string source = test.start(folder, writer);
                const RunResult run = RunImportCommand({"--out", folder.PathOf("out"), "--name", "piped", source});
                writer.join();
                return run;
            },
            30);
        ASSERT_EQ(child.signal, 0) << "ended by a signal, as when waiting for ever";
        ASSERT_EQ(child.status, 0) << child.run.err;
        const LoadedPair pair = LoadPair(folder.PathOf("out/dict.cfg"));
        EXPECT_EQ(pair.directions[0].size(), 10000u);
        EXPECT_EQ(pair.Translations(0, "word00000"), std::vector<std::string>{"translation00000"});
        EXPECT_EQ(pair.Translations(0, "word09999"), std::vector<std::string>{"translation09999"});
    }
}

// Parsers looked for a closing character from each opening one to the end
// of the text: a text full of openers took time growing with its square;
// so did the merge's work on one headword of many entries, or one entry of
// many notes. Each case takes a few seconds at most, under the sanitizers
// half a minute; the quadratic work took many minutes.
TEST_F(HostileSources, TimeGrowsInProportionToTheInput)
{
    const std::size_t size = 4 << 20;
    const SourceCase cases[] = {
        {"HTML full of & without ;",
         [&](TempDir& d) {
             return WriteStarDict(d, "s", "x", "h", {{"dog", "Hund " + std::string(2 * size, '&')}});
         }},
        {"dictd headword line full of < without >",
         [&](TempDir& d) {
             std::string line = "dog";
             while (line.size() < size)
                 line += " <";
             return WriteDictd(d, "t", {{{"dog"}, line + "\nHund\n"}}, false);
         }},
        {"dictd translation full of [ and < without their ends",
         [&](TempDir& d) {
             return WriteDictd(d, "t", {{{"dog"}, "dog\nHund " + std::string(size, '[') + "\n"}}, false);
         }},
        {"Ding word full of { without }",
         [&](TempDir& d) {
             return d.Write("de-en", "dog :: Hund " + std::string(size, '{') + "\n");
         }},
        {"one headword of many entries, its family of long lines",
         [&](TempDir& d) {
             // Which entry comes first is weighed against the lines of the
             // headwords built on this one; each was read whole.
             std::string text;
             for (int i = 0; i < 20000; ++i)
                 text += "a\tx" + std::to_string(i) + "\n";
             for (int i = 10; i < 74; ++i) {
                 text += "ab" + std::to_string(i) + "\t";
                 for (int j = 0; j < 65536; ++j)
                     text += " y";
                 text += "\n";
             }
             return d.Write("glossary.tsv", text);
         }},
        {"dictd index without a line feed",
         [&](TempDir& d) {
             WriteDictd(d, "t", {{{"dog"}, "dog\nHund\n"}}, false);
             return d.Write("t.index", std::string(4 * size, 'x'));
         }},
        {"one headword of a million entries",
         [&](TempDir& d) {
             // Each entry's block was looked for among those written before.
             std::string text;
             for (int i = 0; i < 1000000; ++i)
                 text += "a\tx" + std::to_string(i) + "\n";
             return d.Write("glossary.tsv", text);
         }},
        {"one headword's family of long digit runs",
         [&](TempDir& d) {
             // Where no letter is, every byte may start a word, and each
             // entry's first translation was compared at each of them.
             std::string text;
             for (int i = 0; i < 200000; ++i)
                 text += "1\t" + std::string(200, '1') + std::to_string(i) + "\n";
             for (int i = 10; i < 74; ++i)
                 text += "1" + std::to_string(i) + "\t" + std::string(300, '1') + "\n";
             return d.Write("glossary.tsv", text);
         }},
        {"many entries of a headword that the other direction has one long entry for",
         [&](TempDir& d) {
             // Each entry looked for the headword in every line of the other
             // direction's entry of its translation.
             // (A single letter is no evidence, so the words have two.)
             std::string forward = "hh\tuu\n";
             std::string backward;
             for (int i = 0; i < 50000; ++i) {
                 forward += "hh\ttt\n";
                 backward += "tt\t" + std::string(200, 'z') + std::to_string(i) + "\n";
             }
             return d.Write("h-t.tsv", forward) + "\n" + d.Write("t-h.tsv", backward);
         }},
        {"many headwords whose entries the other direction has one long entry for",
         [&](TempDir& d) {
             std::string forward;
             std::string backward;
             for (int i = 0; i < 20000; ++i)
                 forward += "h" + std::to_string(i) + "\tu" + std::to_string(i) + "\nh" + std::to_string(i) + "\ttt\n";
             for (int i = 0; i < 50000; ++i)
                 backward += "tt\t" + std::string(200, 'z') + std::to_string(i) + "\n";
             return d.Write("h-t.tsv", forward) + "\n" + d.Write("t-h.tsv", backward);
         }},
        {"WikDict entry of many glosses",
         [&](TempDir& d) {
             // Each gloss, and each note below, was looked for among those
             // before it.
             std::string body = "casa <n>\ntalo\n";
             for (int i = 0; i < 200000; ++i)
                 body += "gloss number " + std::to_string(i) + "\n";
             return WriteDictd(d, "freedict-ita-fin",
                               {{{"00databaseshort"}, "italiano-suomi FreeDict+WikDict dictionary ver. 2022.11.18\n"},
                                {{"casa"}, body}},
                               false);
         }},
        {"FreeDict entry of many notes",
         [&](TempDir& d) {
             std::string body = "casa\ntalo\n";
             for (int i = 0; i < 200000; ++i)
                 body += "         Note: note " + std::to_string(i) + "\n";
             return WriteDictd(d, "freedict-ita-fin", {{{"casa"}, body}}, false);
         }},
        {"JMdict entry of many notes",
         [&](TempDir& d) {
             std::string body = "いぬ\n1. dog\n";
             for (int i = 0; i < 200000; ++i)
                 body += " (note " + std::to_string(i) + ")\n";
             return WriteDictd(
                 d, "freedict-jpn-eng",
                 {{{"00databaseshort"}, "Japanese-English FreeDict Dictionary ver. 0.1\n"}, {{"いぬ"}, body}}, false);
         }},
        {"dictd entry of many keys with labels",
         [&](TempDir& d) {
             std::vector<std::string> keys = {"casa"};
             for (int i = 0; i < 100000; ++i)
                 keys.push_back("(label " + std::to_string(i) + ") key" + std::to_string(i));
             return WriteDictd(d, "freedict-ita-fin", {{keys, "casa\ntalo\n"}}, false);
         }},
    };
    for (const SourceCase& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        // A row may give two sources, one a line.
        std::vector<std::string> arguments = {"--out", folder.PathOf("out")};
        const std::string sources = test.write(folder);
        for (std::size_t start = 0; start <= sources.size();) {
            const std::size_t end = std::min(sources.find('\n', start), sources.size());
            arguments.push_back(sources.substr(start, end - start));
            start = end + 1;
        }
        const ChildOutcome child = RunInChild([&] { return RunImportCommand(arguments); }, 60);
        EXPECT_EQ(child.signal, 0) << "ended by a signal: out of processor time";
        EXPECT_NE(child.status, -1);
    }
}

// Files written at the time of an interruption stayed behind, and so did
// the folder made for them; of more than sixteen new folders, those past
// the sixteenth.
TEST_F(HostileSources, AnInterruptedImportLeavesNothingBehind)
{
    const std::string source = dir.Write("g.tsv", ManyTabSeparatedLines(1000));
    std::string deep = "made";
    for (int level = 0; level < 40; ++level)
        deep += "/level" + std::to_string(level);
    for (const auto& [signal, made] : {std::pair{SIGINT, std::string("made/for/it")}, std::pair{SIGTERM, deep},
                                       std::pair{SIGHUP, std::string("made/for/it")}, std::pair{SIGINT, deep}}) {
        SCOPED_TRACE(signal);
        SCOPED_TRACE(made);
        const std::string out = dir.PathOf(made);
        const ChildOutcome child = RunInChild([&] {
            RemoveOutputOnSignals();
            CImportRequest request;
            request.sources = {source};
            request.outFolder = out;
            request.progress = [signal](const std::string& phase, double) {
                if (phase == "Writing")
                    std::raise(signal);
            };
            RunImport(request);
            return RunResult{0, "", "not interrupted"};
        });
        EXPECT_EQ(child.signal, signal);
        EXPECT_FALSE(std::filesystem::exists(dir.PathOf("made")))
            << testing::PrintToString(FilesUnder(dir.PathOf("made")));
        EXPECT_EQ(FilesUnder(dir.Path()), std::vector<std::string>{"g.tsv"});
    }
}

// Two imports into one folder at once each wrote their own files, so the
// pair could come out mixed from both.
TEST_F(HostileSources, ASecondImportIntoTheSameFolderIsRefusedWhileTheFirstWrites)
{
    const std::string first = dir.Write("first.tsv", "one\teins\n");
    const std::string second = dir.Write("second.tsv", "two\tzwei\n");
    std::mutex mutex;
    std::condition_variable changed;
    bool firstWriting = false;
    bool secondDone = false;
    std::string secondError;
    std::thread firstImport([&] {
        CImportRequest request;
        request.sources = {first};
        request.outFolder = dir.PathOf("out");
        request.force = true;
        request.progress = [&](const std::string& phase, double) {
            if (phase != "Writing")
                return;
            std::unique_lock<std::mutex> lock(mutex);
            firstWriting = true;
            changed.notify_all();
            changed.wait(lock, [&] { return secondDone; });
        };
        RunImport(request);
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return firstWriting; });
    }
    CImportRequest request;
    request.sources = {second};
    request.outFolder = dir.PathOf("out");
    request.force = true;
    try {
        RunImport(request);
    } catch (const CImportError& error) {
        secondError = error.what();
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        secondDone = true;
        changed.notify_all();
    }
    firstImport.join();
    EXPECT_NE(secondError.find("another vordana-import is writing into this folder"), std::string::npos) << secondError;
    const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"));
    EXPECT_EQ(Direction(pair, 0), (Lines{{"one", {"eins"}}}));
    EXPECT_EQ(Direction(pair, 1), (Lines{{"eins", {"one"}}}));
}

// A dict.cfg that appeared while the files were written kept the import
// from finishing, but the direction files it had moved into place stayed.
TEST_F(HostileSources, AFileThatAppearsMeanwhileUndoesTheWholeCommit)
{
    const std::string source = dir.Write("g.tsv", "dog\tHund\n");
    CImportRequest request;
    request.sources = {source};
    request.outFolder = dir.PathOf("out");
    request.progress = [&](const std::string& phase, double) {
        if (phase == "Writing" && !std::filesystem::exists(dir.PathOf("out/dict.cfg")))
            dir.Write("out/dict.cfg", "someone else's\n");
    };
    try {
        RunImport(request);
        ADD_FAILURE() << "the import went on over a file that appeared";
    } catch (const CImportError& error) {
        EXPECT_NE(std::string(error.what()).find("dict.cfg: appeared while the import ran"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(FilesUnder(dir.PathOf("out")), std::vector<std::string>{"dict.cfg"});
    EXPECT_EQ(ReadFile(dir.PathOf("out/dict.cfg")), "someone else's\n");
}

// A write that failed was reported with whatever errno the main thread had
// then, "No such file or directory" for a full disk.
TEST_F(HostileSources, AFailedWriteIsReportedWithItsOwnReason)
{
    const std::string source = dir.Write("g.tsv", ManyTabSeparatedLines(20000));
    const ChildOutcome child = RunInChild([&] {
        // Files may not grow past 64 KiB, as on a disk that is full.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return RunImportCommand({"--out", dir.PathOf("out"), source});
    });
    EXPECT_EQ(child.status, 1);
    ExpectOneErrorLine(child.run);
    EXPECT_NE(child.run.err.find("lang1to2.txt: cannot write: " + std::string(std::strerror(EFBIG))), std::string::npos)
        << child.run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.PathOf("out")));
}

// UTF-8 was checked on a whole entry at once: an invalid key of a UTF-8
// database, and a bad text field beside a binary one, went into the output;
// a good text field beside a binary one was refused.
TEST_F(HostileSources, EachTextIsCheckedAsUtf8OnItsOwn)
{
    std::string sound;
    PutBig32(sound, 4);
    sound += std::string("\xFF\xFE\x00\x80", 4);
    const OutcomeCase cases[] = {
        {"an invalid key in a UTF-8 dictd database",
         [&](TempDir& d) {
             return WriteDictd(d, "u",
                               {{{"00databaseutf8"}, "x\n"},
                                {{"eat", "\xFF"
                                         "ate"},
                                 "eat\nessen\n"}},
                               false);
         },
         1,
         {"u.index:", "bad UTF-8 in the key of a UTF-8 database"}},
        {"bad UTF-8 in a text field beside a sound",
         [&](TempDir& d) {
             return WriteStarDict(d, "s", "x", "mW", {{"dog", "Hund \xC3" + std::string(1, '\0') + sound.substr(4)}});
         },
         1,
         {"s.dict: ", "bad UTF-8 in the entry \"dog\""}},
        {"good UTF-8 in a text field beside a sound",
         [&](TempDir& d) {
             return WriteStarDict(d, "s", "x", "", {{"dog", "mHund" + std::string(1, '\0') + "W" + sound}});
         },
         0,
         {"definition parts that are not text (pictures, sounds, resources) left out: 1"}},
    };
    for (const OutcomeCase& test : cases) {
        SCOPED_TRACE(test.name);
        const LoadedPair pair = Check(test);
        if (test.status == 0) {
            EXPECT_EQ(pair.Translations(0, "dog"), std::vector<std::string>{"Hund"});
        }
    }
}

// The WikDict and JMdict readers held on to the sense they were filling
// while they added a note or a reference after it; the list of senses then
// grew and moved, and the next gloss went to freed memory (found by the
// dictd fuzz target; AddressSanitizer: heap-use-after-free).
TEST_F(HostileSources, NotesAddedAfterASenseLeaveItWhereItIs)
{
    struct Case
    {
        const char* name;
        const char* title;
        const char* body;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"WikDict",
         "svenska-français FreeDict+WikDict dictionary ver. 2022.11.18\n",
         "ord <n>\n1. mot\n         Note: one\n         Note: two\n         Note: three\n         Note: four\n"
         "         Note: five\nword\n2. parole\nspeech\n",
         {"mot (n) (word; one; two; three; four; five)", "parole (speech)"}},
        {"JMdict",
         "Japanese-English FreeDict Dictionary ver. 0.1\n",
         "ord [ichi1]\n1. mot\n{see: a}\n{see: b}\n{see: c}\n{see: d}\n{see: e}\n(note)\n",
         {"mot"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        const std::string name = std::string(test.name) == "JMdict" ? "freedict-jpn-fra" : "freedict-swe-fra";
        const std::string index = WriteDictd(
            folder, name, {{{"00databaseshort"}, test.title}, {{"00databaseutf8"}, "\n"}, {{"ord"}, test.body}}, false);
        const RunResult run = RunImportCommand({"--out", folder.PathOf("out"), index});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(LoadPair(folder.PathOf("out/dict.cfg")).Translations(0, "ord"), test.lines);
    }
}

// A line break in a name or folder was written into dict.cfg as a space,
// naming a path that does not exist; a folder that is not UTF-8 made a
// desktop entry that desktops refuse.
TEST_F(HostileSources, NamesThatCannotWorkAreRefused)
{
    const std::string source = dir.Write("g.tsv", "dog\tHund\n");
    const std::vector<std::string> cases[] = {
        {"--name", "a\nb", source},
        {"--out", dir.PathOf("a\nb"), source},
        {"--lang1", "Eng\rlish", source},
        {"--out", dir.PathOf("caf\xE9"), "--launcher", source},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const char* previous = std::getenv("XDG_DATA_HOME");
        const std::string saved = previous ? previous : "";
        setenv("XDG_DATA_HOME", dir.PathOf("data").c_str(), 1);
        const RunResult run = RunImportCommand(arguments);
        if (previous)
            setenv("XDG_DATA_HOME", saved.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(run.status, 2);
        ExpectOneErrorLine(run);
        EXPECT_EQ(FilesUnder(dir.Path()), std::vector<std::string>{"g.tsv"});
    }
}

} // namespace
