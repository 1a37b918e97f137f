// A small FreeDict-style dictd pair, written by the test, imported and
// loaded back: what each kind of entry line becomes.

#include "import_fixtures.h"

#include "importer.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// English to German: three entries, the bookkeeping entries, one entry
// reached through other index keys, numbered senses, a note, an example,
// a cross-reference and characters the format cannot hold.
std::vector<DictdEntry> EnglishGerman()
{
    // Index keys are simplified, as in 1030 am for 10:30 am, so the headword has to come from the
    // first line of the text. The eat entry has three keys, so four real entries make six
    // headwords.
    return {
        {{"00databaseshort"}, "00-database-short\n     English - German test dictionary ver. 0.1\n"},
        {{"00databaseutf8"}, "00-database-utf8\n"},
        {{"eat", "ate", "eaten"},
         "eat /ˈiːt/ (ate /ˈeɪt/ <>, eaten /ˈiːtən/ <>) <v>\n"
         "essen <v, intr, v, trans> [cook.]\n"
         "      \"eat!\"  - iss!\n"
         " see: {eating}, {eaten}\n"
         "\n"
         "         Note: animal\n"},
        {{"eat your breakfast"}, "eat (your) breakfast /iːt jɔː ˈbɹɛkfəst/ <v>\nfrühstücken <v>\n"},
        {{"house"}, "house /hˈaʊs/\n1. Haus <neut>, Gebäude <neut>\n2. Familie <fem>\n"},
        {{"1030 am"}, "10:30 am\nhalb elf | 10.30 Uhr\n"},
    };
}

// Three real entries. The keys are in lower case while the texts have Haus and Zeit. The semicolon
// in Haus is to become a comma, and the label in front of time is to move behind it.
std::vector<DictdEntry> GermanEnglish()
{
    return {
        {{"00databaseshort"}, "00-database-short\n     German - English test dictionary\n"},
        {{"00databaseutf8"}, "00-database-utf8\n"},
        {{"essen"}, "essen /ˈɛsən/ <v>\neat <v>\n"},
        {{"haus"}, "Haus /haʊs/ <neut, n, sg>\nhouse <n>; home <n>\n"},
        {{"zeit"}, "Zeit /tsaɪt/ <fem, n, sg>\n [mus.] time <n>\n"},
    };
}

struct Expectation
{
    // 0 is English to German, since Import passes the English source first; 1 is the reverse.
    int direction;
    const char* headword;
    std::vector<std::string> translations;
};

class DictdImport : public ::testing::Test
{
protected:
    // Writes both sources, runs the import with the extra options in front, and loads the pair it
    // wrote. A failed run is reported by EXPECT, since ASSERT cannot be used in a function that
    // returns a value; callers check loaded.
    LoadedPair Import(bool compressed, std::vector<std::string> extra = {})
    {
        const std::string english = WriteDictd(dir, "test-eng-deu", EnglishGerman(), compressed, 40);
        const std::string german = WriteDictd(dir, "test-deu-eng", GermanEnglish(), compressed, 40);
        std::vector<std::string> arguments = {"--out", dir.PathOf("out"), english, german};
        arguments.insert(arguments.begin(), extra.begin(), extra.end());
        run = RunImportCommand(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        return LoadPair(dir.PathOf("out/dict.cfg"));
    }

    TempDir dir;
    // The result of the last Import, kept for the test that reads the report.
    RunResult run;
};

TEST_F(DictdImport, EntriesBecomeBareHeadwordsWithAnnotatedTranslations)
{
    // For eat, the marks <v, intr, v, trans> come down to (v), the label follows, and the note is
    // added as (animal); the example and the cross-reference are dropped. In the 10:30 entry the
    // colon and the bar are replaced, as both separate the parts of a dictionary line.
    const Expectation expectations[] = {
        {0, "eat", {"essen (v) [cook.] (animal)"}},
        {0, "ate", {"essen (v) [cook.] (animal)"}},
        {0, "eaten", {"essen (v) [cook.] (animal)"}},
        {0, "eat (your) breakfast", {"frühstücken (v)"}},
        // A line per sense, its words on it.
        {0, "house", {"Haus (neut), Gebäude (neut)", "Familie (fem)"}},
        {0,
         "10\u2236"
         "30 am",
         {"halb elf \u00A6 10.30 Uhr"}},
        {1, "essen", {"eat (v)"}},
        {1, "Haus", {"house (n), home (n)"}},
        {1, "Zeit", {"time (n) [mus.]"}},
    };
    for (const bool compressed : {true, false}) {
        SCOPED_TRACE(compressed ? "dictzip data" : "plain data");
        const LoadedPair pair = Import(compressed);
        ASSERT_TRUE(pair.loaded);
        for (const Expectation& expected : expectations) {
            SCOPED_TRACE(expected.headword);
            EXPECT_EQ(pair.Translations(expected.direction, expected.headword), expected.translations);
        }
        // eat, ate, eaten, the breakfast phrase, house and the 10:30 entry.
        EXPECT_EQ(pair.directions[0].size(), 6u);
        EXPECT_EQ(pair.directions[1].size(), 3u);
        EXPECT_EQ(pair.names[0], "English");
        EXPECT_EQ(pair.names[1], "German");
        // Import passes no --force here, so the second round would be refused if these files were
        // still there.
        std::filesystem::remove_all(dir.PathOf("out"));
    }
}

// The chunks of a dictzip file are inflated one by one; whatever does not
// fit that reading (a final block outside the chunk table, a table that
// does not match the stream, gzip without a table) is read as one stream.
// Every form gives the same pair.
TEST_F(DictdImport, EveryFormOfCompressedDataGivesTheSamePair)
{
    const LoadedPair expected = Import(false);
    ASSERT_TRUE(expected.loaded);
    const auto shiftTable = [](std::string file) {
        // One byte moves from the fourth chunk's size in the RA field to the
        // fifth's, so the first three chunks read well and the fourth not.
        const std::size_t at = 22 + 2 * 3;
        // The table starts at byte 22: 10 bytes of gzip header, 2 of extra length, 4 of subfield
        // mark and length, 6 of version, chunk length and chunk count. Sizes are two bytes, low
        // byte first; the casts keep bytes from 0x80 up from turning negative.
        unsigned fourth = static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8;
        unsigned fifth = static_cast<unsigned char>(file[at + 2]) | static_cast<unsigned char>(file[at + 3]) << 8;
        // The sum of the two sizes stays the same, so later chunks still start where they should.
        // The text must fill five chunks, which at 40 bytes each means more than 160 bytes.
        --fourth;
        ++fifth;
        file[at] = static_cast<char>(fourth & 0xFF);
        file[at + 1] = static_cast<char>(fourth >> 8);
        file[at + 2] = static_cast<char>(fifth & 0xFF);
        file[at + 3] = static_cast<char>(fifth >> 8);
        return file;
    };
    // The true argument adds the closing block; 60000 is more than the whole text, so all of it
    // falls in one chunk.
    const std::pair<const char*, std::function<std::string(const std::string&)>> forms[] = {
        {"chunks", [](const std::string& data) { return Dictzip(data, 40); }},
        {"closing block after the chunks", [](const std::string& data) { return Dictzip(data, 40, true); }},
        {"one big chunk", [](const std::string& data) { return Dictzip(data, 60000, true); }},
        {"chunk table that does not match", [&](const std::string& data) { return shiftTable(Dictzip(data, 40)); }},
        {"gzip without a chunk table", [](const std::string& data) { return Gzip(data); }},
    };
    for (const auto& [form, compress] : forms) {
        SCOPED_TRACE(form);
        std::vector<std::string> indexes;
        for (const auto& [name, entries] : {std::pair{"form-eng-deu", EnglishGerman()}, std::pair{"form-deu-eng", GermanEnglish()}}) {
            // Written uncompressed first, so that each form packs the same bytes.
            indexes.push_back(WriteDictd(dir, name, entries, false));
            const std::string plain = dir.PathOf(std::string(name) + ".dict");
            dir.Write(std::string(name) + ".dict.dz", compress(ReadFile(plain)));
            // With the plain file still here, the importer could read that and never open the
            // compressed one.
            std::filesystem::remove(plain);
        }
        const RunResult result = RunImportCommand({"--force", "--out", dir.PathOf("forms"), indexes[0], indexes[1]});
        ASSERT_EQ(result.status, 0) << result.err;
        const LoadedPair pair = LoadPair(dir.PathOf("forms/dict.cfg"));
        ASSERT_TRUE(pair.loaded);
        for (int direction = 0; direction < 2; ++direction)
            EXPECT_EQ(pair.directions[direction], expected.directions[direction]);
    }
}

// Looks for the bare word database because key and text spell the name differently:
// 00databaseshort and 00-database-short.
TEST_F(DictdImport, BookkeepingEntriesAreNotImported)
{
    const LoadedPair pair = Import(true);
    for (int direction = 0; direction < 2; ++direction)
        for (const auto& [word, translations] : pair.directions[direction])
            EXPECT_EQ(word.find("database"), std::string::npos) << word;
}

TEST_F(DictdImport, FullKeepsExamplesAndCrossReferencesAsLinesOfTheirOwn)
{
    // The note stays on its translation's line even with --full. The braces around the references
    // go, and the two spaces before the dash become one.
    const LoadedPair pair = Import(true, {"--full"});
    EXPECT_EQ(pair.Translations(0, "eat"),
              (std::vector<std::string>{"essen (v) [cook.] (animal)", "\"eat!\" - iss!", "see: eating, eaten"}));
    // Examples never become headwords of the other direction.
    EXPECT_FALSE(pair.Has(1, "\"eat!\" - iss!"));
}

TEST_F(DictdImport, ReportCountsWhatWasReadWrittenAndChanged)
{
    Import(true);
    // Four entries and the two extra keys, ate and eaten, make the six headwords; bookkeeping
    // entries are not counted. The line feed ending each string keeps a 6 from matching 60.
    const char* const lines[] = {
        "test-eng-deu.index: 4\n",
        "test-deu-eng.index: 3\n",
        "Headwords written, lang1to2: 6\n",
        "Headwords written, lang2to1: 3\n",
        "colons in headwords replaced by \u2236 (U+2236): 1\n",
        "vertical bars in translations replaced by \u00A6 (U+00A6): 1\n",
        "examples left out: 1\n",
        "cross-references left out: 1\n",
        "other index keys (abbreviations, forms) made headwords: 2\n",
        "Skipped entries: none\n",
    };
    for (const char* line : lines)
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

} // namespace

// Sense numbers were read with three digits at most: from 1000 on, a
// WikDict sense became a gloss of sense 999, whose line was then cut to
// fit, and its words never reached the inverted direction.
TEST(DictdSenseNumbers, SensesOfAnyNumberAreLinesOfTheirOwn)
{
    struct Case
    {
        const char* label;
        const char* name;
        const char* title;
        // The body of sense |n| (from 1), its words "wordN".
        std::function<std::string(int)> sense;
        // What the line of sense |n| shows.
        std::function<std::string(int)> line;
    };
    const Case cases[] = {
        {"WikDict", "freedict-ita-fin", "italiano-suomi FreeDict+WikDict dictionary ver. 2022.11.18",
         [](int n) { return std::to_string(n) + ". word" + std::to_string(n) + "\ngloss " + std::to_string(n) + "\n"; },
         [](int n) {
             return "word" + std::to_string(n) + " (gloss " + std::to_string(n) + ")";
         }},
        {"JMdict", "freedict-jpn-eng", "Japanese-English FreeDict Dictionary ver. 0.1",
         [](int n) { return std::to_string(n) + ". word" + std::to_string(n) + "\n"; },
         [](int n) {
             return "word" + std::to_string(n);
         }},
        {"FreeDict", "freedict-eng-deu", "English - German FreeDict Dictionary ver. 0.1",
         [](int n) { return std::to_string(n) + ". word" + std::to_string(n) + "\n"; },
         [](int n) {
             return "word" + std::to_string(n);
         }},
    };
    const int senses = 1500;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        TempDir dir;
        std::string body = "casa\n";
        for (int n = 1; n <= senses; ++n)
            body += test.sense(n);
        const std::string index = WriteDictd(
            dir, test.name, {{{"00databaseshort"}, std::string(test.title) + "\n"}, {{"casa"}, body}}, false);
        const RunResult run = RunImportCommand({"--out", dir.PathOf("out"), index});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.find("shortened"), std::string::npos) << run.out;
        const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
        const std::vector<std::string> lines = pair.Translations(0, "casa");
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(senses));
        for (const int n : {1, 999, 1000, 1001, senses}) {
            EXPECT_EQ(lines[n - 1], test.line(n));
            EXPECT_EQ(pair.Translations(1, "word" + std::to_string(n)), std::vector<std::string>{"casa"});
        }
    }
}

// A translation too long for a line is cut to fit, and the report says so
// and where.
TEST(DictdSenseNumbers, ALineCutToFitIsReportedWithItsHeadword)
{
    TempDir dir;
    const std::string index = WriteDictd(dir, "freedict-eng-deu",
                                         {{{"00databaseshort"}, "English - German FreeDict Dictionary ver. 0.1\n"},
                                          {{"long"}, "long\n" + std::string(9000, 'x') + "\n"},
                                          {{"short"}, "short\nkurz\n"}},
                                         false);
    const RunResult run = RunImportCommand({"--out", dir.PathOf("out"), index});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Transformed: translations shortened to fit a line of 8191 bytes: 1 (the first under "
                           "\"long\")\n"),
              std::string::npos)
        << run.out;
}
