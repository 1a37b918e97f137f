// Tab-separated and Ding text files written by the test.

#include "import_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Writes small glossaries and Ding texts into a temporary folder, imports them with the command
// and checks what the loaded pair shows in both directions. Import writes the source, runs the
// command and returns the pair, which Check compares with a list of Expectation rows. The
// command's result stays in the fixture's run, where the tests look for the report's counts. Each
// further Import replaces it, so a test has to read the report before it imports again.
struct Expectation
{
    // 0 looks up the source's left side, 1 its right side.
    int direction;
    const char* headword;
    // Compared as a whole, so a missing line, an extra one or another order fails.
    std::vector<std::string> translations;
};

class TextImport : public ::testing::Test
{
protected:
    // The name is part of the input: "de-en" gives the pair its languages, German and English.
    // Calls within one test share the out folder, so the pair of an earlier call must be loaded
    // before the next call, as is done here.
    LoadedPair Import(const std::string& name, const std::string& content, std::vector<std::string> extra = {})
    {
        const std::string source = dir.Write(name, content);
        std::vector<std::string> arguments = {"--force", "--out", dir.PathOf("out")};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        arguments.push_back(source);
        run = RunImportCommand(arguments);
        // An ASSERT cannot be used in a function that returns a value, so a failed import is
        // recorded here and the test goes on to load the pair.
        EXPECT_EQ(run.status, 0) << run.err;
        return LoadPair(dir.PathOf("out/dict.cfg"));
    }

    void Check(const LoadedPair& pair, const std::vector<Expectation>& expectations)
    {
        // This leaves only Check; the calling test continues with its own checks.
        ASSERT_TRUE(pair.loaded);
        for (const Expectation& expected : expectations) {
            SCOPED_TRACE(expected.headword);
            EXPECT_EQ(pair.Translations(expected.direction, expected.headword), expected.translations);
        }
    }

    TempDir dir;
    RunResult run;
};

TEST_F(TextImport, TabSeparatedLinesAndTheirInverse)
{
    const LoadedPair pair = Import("glossary.tsv",
                                   "# my glossary\n"
                                   "dog\tHund\tK\u00F6ter\r\n"
                                   "cat\tKatze\n"
                                   "Dog\tR\u00FCde\n"
                                   "ratio\t3:4\n"
                                   "no tab here\n"
                                   "\n",
                                   {"--lang1", "English", "--lang2", "Deutsch"});
    // "Dog" joins "dog" as a headword, its line after the others, but keeps its capital as the
    // translation of "Rüde". The colon of "3:4" stays in the translation and becomes the ratio
    // sign U+2236 where the same text is a headword.
    Check(pair, {
                    {0, "dog", {"Hund", "K\u00F6ter", "R\u00FCde"}},
                    {0, "cat", {"Katze"}},
                    {0, "ratio", {"3:4"}},
                    {1, "Hund", {"dog"}},
                    {1, "R\u00FCde", {"Dog"}},
                    {1, "3\u2236" "4", {"ratio"}},
                });
    // Four lines have a tab, but "dog" and "Dog" are one headword, which leaves dog, cat and
    // ratio.
    EXPECT_EQ(pair.directions[0].size(), 3u);
    EXPECT_EQ(pair.names[0], "English");
    EXPECT_EQ(pair.names[1], "Deutsch");
    // Only "no tab here" is counted; the comment line and the empty line have no tab either but
    // are not reported.
    EXPECT_NE(run.out.find("Skipped entries, line without a tab: 1"), std::string::npos) << run.out;
}

TEST_F(TextImport, EightBitTabSeparatedFileIsConverted)
{
    // The byte 80 tells the two encodings apart: it is the euro sign in Windows-1252 and a control
    // character in Latin-1.
    const LoadedPair pair = Import("latin1.txt", "cheese\tK\xE4se\nfish\tFisch \x80 5\n");
    Check(pair, {{0, "cheese", {"K\u00E4se"}}, {0, "fish", {"Fisch \u20AC 5"}}, {1, "K\u00E4se", {"cheese"}}});
}

// One line in Latin-1 among twenty thousand in UTF-8 made the whole text be
// read as Windows-1252, every other line garbled ("Häuser" as "HÃ¤user"),
// and nothing said so.
TEST_F(TextImport, EachLineThatIsNotUtf8IsReadAsWindows1252AndCounted)
{
    struct Case
    {
        const char* label;
        const char* name;
        // A line of the text in UTF-8 (|n| from 0), and the one in Latin-1.
        std::string (*line)(int n);
        const char* latin1;
        std::vector<Expectation> expected;
    };
    const Case cases[] = {
        {"tab-separated",
         "glossary.tsv",
         [](int n) { return "Haus" + std::to_string(n) + "\tH\u00E4user\r\n"; },
         "caf\xE9\tcoffee\n",
         {{0, "Haus7", {"H\u00E4user"}}, {0, "caf\u00E9", {"coffee"}}, {1, "coffee", {"caf\u00E9"}}}},
        {"Ding",
         "de-en",
         [](int n) { return "Haus" + std::to_string(n) + " {n} | H\u00E4user {pl} :: house | houses\n"; },
         "Caf\xE9 {n} :: coffee\n",
         {{0, "H\u00E4user", {"houses (pl)"}}, {0, "Caf\u00E9", {"coffee (n)"}}, {1, "coffee", {"Caf\u00E9 (n)"}}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        std::string text;
        for (int n = 0; n < 20000; ++n)
            text += test.line(n);
        text += test.latin1;
        text += test.line(20000);
        const LoadedPair pair = Import(test.name, text);
        // The rows check both sides of the rule: a UTF-8 line keeps its "Häuser", and the odd line
        // gets its "é" in both directions.
        Check(pair, test.expected);
        EXPECT_NE(run.out.find("Transformed: lines that are not UTF-8 read as Windows-1252: 1 (the first at line "
                               "20001)\n"),
                  std::string::npos)
            << run.out;
    }
    // A text marked as UTF-8 is refused at its first line that is not.
    const std::string marked = dir.Write("marked.tsv", "\xEF\xBB\xBF"
                                                       "dog\tHund\ncaf\xE9\tcoffee\n");
    const RunResult refused = RunImportCommand({"--force", "--out", dir.PathOf("marked"), marked});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("marked.tsv:2: bad UTF-8"), std::string::npos) << refused.err;
}

TEST_F(TextImport, DingLinesGiveBothDirections)
{
    // Parts between bars pair up by position: "Häuser" goes with "houses", not with "house". The
    // semicolon inside "{ate; eaten}" separates no words, and the braces come out as parentheses.
    // The leading "to" is dropped from English headwords but kept in translations.
    const LoadedPair pair = Import(
        "de-en",
        "# Version :: 1.9\n"
        "Haus {n}; Geb\u00E4ude {n} | H\u00E4user {pl} :: house; building | houses\n"
        "essen {vt} | essend :: to eat {ate; eaten} | eating\n"
        "fr\u00FChst\u00FCcken {vi} :: to have breakfast; to eat (your) breakfast\n"
        "Aufzug {m} [Br.] :: lift [Br.]; elevator [Am.] | extra part\n");
    // Each part a line, its words on it, the headword's own grammar and
    // labels after them.
    Check(pair, {
                    {0, "Haus", {"house, building (n)"}},
                    {0, "Geb\u00E4ude", {"house, building (n)"}},
                    {0, "H\u00E4user", {"houses (pl)"}},
                    {0, "essen", {"to eat (ate; eaten) (vt)"}},
                    {0, "essend", {"eating"}},
                    {0, "Aufzug", {"lift [Br.], elevator [Am.] (m) [Br.]"}},
                    {1, "house", {"Haus (n), Geb\u00E4ude (n)"}},
                    {1, "houses", {"H\u00E4user (pl)"}},
                    {1, "eat", {"essen (vt) (ate; eaten)"}},
                    {1, "eat (your) breakfast", {"fr\u00FChst\u00FCcken (vi)"}},
                    {1, "have breakfast", {"fr\u00FChst\u00FCcken (vi)"}},
                    {0, "fr\u00FChst\u00FCcken", {"to have breakfast, to eat (your) breakfast (vi)"}},
                    {1, "elevator", {"Aufzug (m) [Br.] [Am.]"}},
                });
    EXPECT_EQ(pair.names[0], "German");
    EXPECT_EQ(pair.names[1], "English");
    // The one part is "extra part": "Aufzug" has no second part on the German side to pair with
    // it.
    EXPECT_NE(run.out.find("Ding parts without a counterpart on the other side left out: 1"), std::string::npos)
        << run.out;
}

} // namespace
