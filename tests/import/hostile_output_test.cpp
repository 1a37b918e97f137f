// What the importer writes when the run or the request goes wrong: all or
// nothing, never anything left behind, a second import refused while the
// first writes, names that cannot work refused with exit 2.

#include "hostile_fixtures.h"

namespace {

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
