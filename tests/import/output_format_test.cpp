// What the written files look like: lines in the loader's word order,
// look-alikes for what the format cannot hold, long entries split over
// lines, dict.cfg that survives odd folder names, and the desktop entry.

#include "import_error.h"
#include "import_fixtures.h"
#include "importer.h"
#include "word_order.h"
#include "write/desktop_entry.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The line feeds are not part of the results, and blank lines are kept: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// GoogleTest builds the fixture anew for each test, so no test sees the files of another.
class OutputFormat : public ::testing::Test
{
protected:
    TempDir dir;
};

TEST_F(OutputFormat, LinesAreStrictlyAscendingInWordOrderAndLoadOneToOne)
{
    // Out of order, with case variants, bytes above 0x7F, punctuation and
    // words that share long prefixes.
    const std::string source = dir.Write("mixed.tsv",
                                         "zebra\tZebra\nApple\tApfel\n\u00E4rger\tanger\napple\tApfel2\n"
                                         "abcdefghij2\tx\nabcdefghij1\ty\nABCDEFGHIJ1\tz\n_under\tu\nZ\tlast\n"
                                         "a b\tab\na\ta\n");
    const RunResult run = RunImportCommand({"--out", dir.PathOf("out"), source});
    ASSERT_EQ(run.status, 0) << run.err;
    const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"));
    // Direction 0 is the file as imported and 1 its inverse; both must keep the same order.
    for (int direction = 0; direction < 2; ++direction) {
        SCOPED_TRACE(direction);
        const std::string text = ReadFile(dir.PathOf(direction == 0 ? "out/lang1to2.txt" : "out/lang2to1.txt"));
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(text.find('\r'), std::string::npos);
        const std::vector<std::string> lines = Lines(text);
        std::string previous;
        for (const std::string& line : lines) {
            // The headword ends at the first " : ", which is why colons in headwords cannot be
            // left as they are.
            const std::string headword = line.substr(0, line.find(" : "));
            if (!previous.empty()) {
                // Strictly less, so two lines with equal headwords fail as well as two in the
                // wrong order.
                EXPECT_LT(CompareWords(previous.c_str(), headword.c_str()), 0) << previous << " / " << headword;
            }
            previous = headword;
        }
        // A line that the loader dropped or merged with another would make these counts differ.
        EXPECT_EQ(pair.directions[direction].size(), lines.size());
    }
    // Spellings that differ in case share a line, the lower-case one's
    // translations first.
    EXPECT_EQ(pair.Translations(0, "Apple"), (std::vector<std::string>{"Apfel2", "Apfel"}));
    // This word and "abcdefghij2" agree in their first ten letters, so the lookup must compare
    // beyond them to keep "x" out of the result.
    EXPECT_EQ(pair.Translations(0, "abcdefghij1"), (std::vector<std::string>{"y", "z"}));
}

TEST_F(OutputFormat, ColonsBarsAndLineBreaksBecomeLookAlikes)
{
    // A bar may stand in a headword, but not once the inverse makes it a
    // translation.
    const std::string ifo = WriteStarDict(dir, "s", "Look-alikes", "",
                                          {{"re:", std::string("mvon | bis\r\nzu") + '\0'},
                                           {"a\nb", std::string("mx") + '\0'},
                                           {"either|or", std::string("mentweder") + '\0'}});
    const RunResult run = RunImportCommand({"--out", dir.PathOf("out"), "--invert", ifo});
    ASSERT_EQ(run.status, 0) << run.err;
    const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"));
    // The line break inside the definition separates two translations, while the bar stays within
    // the first as a look-alike.
    EXPECT_EQ(pair.Translations(0, "re\u2236"), (std::vector<std::string>{"von \u00A6 bis", "zu"}));
    EXPECT_EQ(pair.Translations(0, "a b"), std::vector<std::string>{"x"});
    EXPECT_NE(run.out.find("colons in headwords replaced by \u2236 (U+2236): 1"), std::string::npos) << run.out;
    EXPECT_EQ(pair.Translations(0, "either|or"), std::vector<std::string>{"entweder"});
    // The same headword keeps its bar in direction 0 and loses it here, where it has become a
    // translation.
    EXPECT_EQ(pair.Translations(1, "entweder"), std::vector<std::string>{"either\u00A6or"});
    // One bar comes from "von | bis" and one from the inverted "either|or".
    EXPECT_NE(run.out.find("vertical bars in translations replaced by \u00A6 (U+00A6): 2"), std::string::npos)
        << run.out;
    // Only the break in the headword "a\nb" counts; the one in the definition was used as a
    // separator, not replaced.
    EXPECT_NE(run.out.find("line breaks replaced by spaces: 1"), std::string::npos) << run.out;
}

TEST_F(OutputFormat, LongEntriesContinueOnLinesOfTheirOwn)
{
    // 600 translations of 20 bytes do not fit the loader's 8191-byte lines,
    // nor does one of 9000 bytes.
    std::string line = "many";
    std::vector<std::string> expected;
    for (int i = 0; i < 600; ++i) {
        char translation[32];
        // Padded numbers make each translation distinct and equally long, 19 bytes, so 600 of them
        // need 11400 bytes before any separators.
        std::snprintf(translation, sizeof translation, "translation %07d", i);
        line += "\t" + std::string(translation);
        expected.push_back(translation);
    }
    // A single translation cannot be spread over lines, so this one has to be cut.
    const std::string huge(9000, 'h');
    const std::string source = dir.Write("long.tsv", line + "\nhuge\t" + huge + "\n");
    const RunResult run = RunImportCommand({"--out", dir.PathOf("out"), source});
    ASSERT_EQ(run.status, 0) << run.err;
    // The added 1 is the line feed that Lines removes.
    for (const std::string& written : Lines(ReadFile(dir.PathOf("out/lang1to2.txt"))))
        EXPECT_LE(written.size() + 1, 8191u);
    const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"));
    // The pieces must come back as one entry, complete and in the original order.
    EXPECT_EQ(pair.Translations(0, "many"), expected);
    const std::vector<std::string> shortened = pair.Translations(0, "huge");
    ASSERT_EQ(shortened.size(), 1u);
    // The cut may only remove the end: what remains must be an exact beginning of the original.
    EXPECT_EQ(shortened[0], huge.substr(0, shortened[0].size()));
    // Guards against cutting far more than the line length demands.
    EXPECT_GT(shortened[0].size(), 7000u);
    // The count of 1 shows that the 600 short translations were split over lines without loss.
    EXPECT_NE(run.out.find("translations shortened to fit a line of 8191 bytes: 1"), std::string::npos) << run.out;
}

TEST_F(OutputFormat, ConfigurationSurvivesHashesAndBackslashesInPathsAndNames)
{
    const std::string source = dir.Write("g.tsv", "dog\tHund\n");
    // After C++ escaping, the folder name holds a hash, spaces and one backslash, which must come
    // through the configuration file unchanged.
    const std::string out = dir.PathOf("odd #1 \\ folder");
    const RunResult run = RunImportCommand({"--out", out, "--lang1", "C# \\ English", "--lang2", "Deutsch", source});
    ASSERT_EQ(run.status, 0) << run.err;
    const LoadedPair pair = LoadPair(out + "/dict.cfg");
    // Stops here if loading failed, since the names would then be empty and the later messages
    // misleading.
    ASSERT_TRUE(pair.loaded);
    EXPECT_EQ(pair.names[0], "C# \\ English");
    // Looking in the second direction shows that the path of that word list survived as well.
    EXPECT_EQ(pair.Translations(1, "Hund"), std::vector<std::string>{"dog"});
}

// Sets XDG_DATA_HOME for as long as it lives.
class DataHome
{
public:
    explicit DataHome(const std::string& path)
    {
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // outlast the change.
        const char* previous = std::getenv("XDG_DATA_HOME");
        // Remembers whether the variable existed, since an unset variable and an empty one must be
        // restored differently.
        m_had = previous != nullptr;
        m_saved = previous ? previous : "";
        setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    // Runs even when a failed ASSERT leaves the test early, so later tests in the process get the
    // old environment back.
    ~DataHome()
    {
        if (m_had)
            setenv("XDG_DATA_HOME", m_saved.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    bool m_had;
    std::string m_saved;
};

// The default folder is DATA_HOME/vordana/NAME, and NAME.cfg beside it is
// the same configuration, by which a menu finds the pairs; a folder given
// with --out gets no such twin.
TEST_F(OutputFormat, DefaultFolderIsUnderTheDataHomeWithItsConfigurationBeside)
{
    const std::string source = dir.Write("glossary.tsv", "dog\tHund\n");
    // Must stand before the imports and live as long as they do, because they look up the variable
    // while running.
    const DataHome home(dir.PathOf("data"));
    // Without --name, the folder is called after the source file, less its extension.
    const RunResult run = RunImportCommand({source});
    const RunResult named = RunImportCommand({"--name", "mine", source});
    const RunResult elsewhere = RunImportCommand({"--out", dir.PathOf("elsewhere"), "--name", "other", source});
    for (const RunResult* each : {&run, &named, &elsewhere})
        ASSERT_EQ(each->status, 0) << each->err;
    for (const std::string name : {"glossary", "mine"}) {
        SCOPED_TRACE(name);
        const std::string config = dir.PathOf("data/vordana/" + name + "/dict.cfg");
        EXPECT_TRUE(LoadPair(config).loaded);
        // The twin lies one folder higher but has the same bytes, so the paths inside must work
        // from both places.
        EXPECT_EQ(ReadFile(dir.PathOf("data/vordana/" + name + ".cfg")), ReadFile(config));
        EXPECT_EQ(LoadPair(dir.PathOf("data/vordana/" + name + ".cfg")).Translations(0, "dog"),
                  std::vector<std::string>{"Hund"});
    }
    EXPECT_NE(run.out.find("Wrote " + dir.PathOf("data/vordana/glossary.cfg") + "\n"), std::string::npos) << run.out;
    // FilesUnder lists folders as well. "glossary.cfg" precedes "glossary/dict.cfg" because a full
    // stop sorts before a slash.
    EXPECT_EQ(FilesUnder(dir.PathOf("data/vordana")),
              (std::vector<std::string>{"glossary", "glossary.cfg", "glossary/dict.cfg", "glossary/lang1to2.txt",
                                        "glossary/lang2to1.txt", "mine", "mine.cfg", "mine/dict.cfg",
                                        "mine/lang1to2.txt", "mine/lang2to1.txt"}));
    // A twin would be reported right after another .cfg line, so this pattern must not appear when
    // --out is given.
    EXPECT_EQ(elsewhere.out.find(".cfg\nWrote"), std::string::npos) << elsewhere.out;
}

// NAME.cfg is replaced only with --force, like the files in the folder, and
// goes with them when the import fails.
TEST_F(OutputFormat, ConfigurationBesideTheFolderFollowsTheSameRules)
{
    const std::string source = dir.Write("glossary.tsv", "dog\tHund\n");
    const DataHome home(dir.PathOf("data"));
    const std::string twin = dir.PathOf("data/vordana/glossary.cfg");
    std::filesystem::create_directories(dir.PathOf("data/vordana"));
    // A file already in the twin's place, with contents that show whether it was touched.
    dir.Write("data/vordana/glossary.cfg", "keep me\n");
    const RunResult refused = RunImportCommand({source});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("glossary.cfg: already exists; use --force"), std::string::npos) << refused.err;
    // The refusal must come before anything is created: not even an empty glossary folder may
    // remain.
    EXPECT_EQ(FilesUnder(dir.PathOf("data/vordana")), std::vector<std::string>{"glossary.cfg"});
    EXPECT_EQ(ReadFile(twin), "keep me\n");

    const RunResult forced = RunImportCommand({"--force", source});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(ReadFile(twin), ReadFile(dir.PathOf("data/vordana/glossary/dict.cfg")));

    // A failure at the very end takes it back too.
    std::filesystem::remove_all(dir.PathOf("data"));
    // The request is run directly because the progress callback, used below to disturb the import,
    // is set on it.
    CImportRequest request;
    request.sources = {source};
    // Once writing has begun, a foreign dict.cfg is put where the import is about to place its
    // own. The check for an existing file keeps later calls from writing it again.
    request.progress = [&](const std::string& phase, double) {
        if (phase == "Writing" && !std::filesystem::exists(dir.PathOf("data/vordana/glossary/dict.cfg")))
            dir.Write("data/vordana/glossary/dict.cfg", "someone else's\n");
    };
    EXPECT_THROW(RunImport(request), CImportError);
    // The foreign file stays, while the word lists and the twin that the import made are gone.
    EXPECT_EQ(FilesUnder(dir.PathOf("data/vordana")), (std::vector<std::string>{"glossary", "glossary/dict.cfg"}));
}

TEST_F(OutputFormat, LauncherStartsVordanaOnThePair)
{
    const std::string source = dir.Write("de-en", "Haus {n} :: house\n");
    CImportRequest request;
    request.sources = {source};
    // The space forces quotes in the launcher's command, and the percent sign has to be doubled
    // there.
    request.outFolder = dir.PathOf("my pairs/100% de-en");
    request.launcher = true;
    request.dataHome = dir.PathOf("share");
    const CImportResult result = RunImport(request);
    EXPECT_EQ(result.launcherPath, dir.PathOf("share/applications/vordana-de-en.desktop"));
    const std::string text = ReadFile(result.launcherPath);
    // Exec doubles the percent sign, because a single one starts a field code, while Path keeps it
    // as it is.
    const std::pair<const char*, std::string> keys[] = {
        {"Type=", "Application"},
        {"Name=", "German\u2013English (vordana)"},
        {"Exec=", "vordana \"" + dir.PathOf("my pairs/100%% de-en/dict.cfg") + "\""},
        {"Path=", dir.PathOf("my pairs/100% de-en")},
        {"Icon=", "vordana"},
    };
    // The line feeds on both sides make each match a whole line, so "Name=" cannot be found inside
    // a longer key.
    for (const auto& [key, value] : keys)
        EXPECT_NE(text.find(std::string("\n") + key + value + "\n"), std::string::npos) << key << "\n" << text;
    // The validator is optional: where it is not installed, this check is skipped and the test
    // still passes.
    if (std::system("command -v desktop-file-validate > /dev/null 2>&1") == 0) {
        const std::string command = "desktop-file-validate '" + result.launcherPath + "' 2>&1";
        // Error output is joined to the pipe so that a failure shows the validator's own words.
        std::FILE* validate = popen(command.c_str(), "r");
        std::string complaints;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, validate))
            complaints += buffer;
        EXPECT_EQ(pclose(validate), 0) << complaints;
        EXPECT_EQ(complaints, "");
    }
    // A second launcher of the same name is refused without --force.
    request.outFolder = dir.PathOf("elsewhere");
    EXPECT_THROW(RunImport(request), CImportError);
    // The clash has to be noticed before the output folder is made.
    EXPECT_FALSE(std::filesystem::exists(dir.PathOf("elsewhere")));
    request.force = true;
    EXPECT_NO_THROW(RunImport(request));
    // With force, the old launcher is rewritten to start the new folder's pair.
    EXPECT_NE(ReadFile(result.launcherPath).find("elsewhere/dict.cfg"), std::string::npos);
}

TEST(DesktopEntry, ExecArgumentsAreQuotedAsDesktopEntriesRequire)
{
    // The percent sign is doubled without needing quotes. A space or semicolon only brings quotes,
    // while a quote, dollar sign, backquote or backslash also gets a backslash before it.
    const std::pair<const char*, const char*> cases[] = {
        {"/plain/path/dict.cfg", "/plain/path/dict.cfg"},
        {"/with space/dict.cfg", "\"/with space/dict.cfg\""},
        {"/100%/dict.cfg", "/100%%/dict.cfg"},
        {"/a\"b/dict.cfg", "\"/a\\\"b/dict.cfg\""},
        {"/a$b`c/x", "\"/a\\$b\\`c/x\""},
        {"/back\\slash", "\"/back\\\\slash\""},
        {"/semi;colon", "\"/semi;colon\""},
    };
    for (const auto& [argument, quoted] : cases)
        EXPECT_EQ(QuoteExecArgument(argument), quoted) << argument;
    // The quoting backslashes are escaped once more as a string value.
    EXPECT_EQ(EscapeDesktopString(QuoteExecArgument("/back\\slash")), "\"/back\\\\\\\\slash\"");
    EXPECT_EQ(DesktopFileName("eng-deu"), "vordana-eng-deu.desktop");
    // The slash gives one underscore and the accented letter two, one for each of its UTF-8 bytes,
    // which makes three at the end.
    EXPECT_EQ(DesktopFileName("my pair/\u00E9"), "vordana-my_pair___.desktop");
}

} // namespace
