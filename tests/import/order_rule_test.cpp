// The order of a direction's lines (import/order/order.h), one row per step
// of the rule: small FreeDict databases whose entries share a headword, and
// the lines that headword shows, in order.

#include "import_fixtures.h"
#include "table_case.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Runs the whole import on tiny databases and compares the lines that one headword shows, in
// order. Helpers add the title and UTF-8 entries that make a list of entries a WikDict or an older
// FreeDict database. The data then goes through WriteDictd into a temporary folder, through
// RunImportCommand, and back through LoadPair, whose Translations gives the lines to compare. A
// second test does the same with the title moved to the end of the data.
struct OrderSource
{
    // Databases to import together (one, or both directions of a pair).
    std::vector<std::pair<std::string, std::vector<DictdEntry>>> databases;
    // Looked up as typed into the list, so "essen" also brings the lines of "Essen".
    std::string headword;
};

// The title decides how the entries are read, so the wording passed here matters:
// "FreeDict+WikDict" selects another dialect than plain "FreeDict".
DictdEntry Title(const std::string& title)
{
    return {{"00databaseshort"}, title + "\n"};
}

// The key itself is the mark that the data is UTF-8; the body is only a line end.
DictdEntry Utf8()
{
    return {{"00databaseutf8"}, "\n"};
}

// A WikDict database's own title and enough entries with two senses for
// the importer to judge whether it sorts them by their glosses, which
// |sorted| says.
std::vector<DictdEntry> WikDict(std::vector<DictdEntry> entries, bool sorted = true)
{
    // Title and mark take places 0 and 1, in front of the entries under test.
    entries.insert(entries.begin(), {Title("English-Italian FreeDict+WikDict dictionary ver. 2022.11.18"), Utf8()});
    // Adds filler100 to filler123. Their glosses run alpha, beta when |sorted| and beta, alpha
    // otherwise, which outweighs the one or few entries a row brings itself.
    for (int i = 0; i < 24; ++i) {
        const std::string word = "filler" + std::to_string(100 + i);
        entries.push_back(
            {{word}, word + (sorted ? " <n>\n1. uno\nalpha\n2. due\nbeta\n" : " <n>\n1. uno\nbeta\n2. due\nalpha\n")});
    }
    return entries;
}

// Gives the entries a title of the general dialect, which never reorders senses by gloss. The
// title says English-German for every caller, whatever pair the file name has.
std::vector<DictdEntry> Older(std::vector<DictdEntry> entries)
{
    entries.insert(entries.begin(), {Title("English-German FreeDict Dictionary ver. 0.3.7"), Utf8()});
    return entries;
}

TEST(OrderRule, EachStepOrdersTheLinesOfOneHeadword)
{
    // The number in a label is the step of the rule, and the source order is mostly the reverse of
    // the expected one, so that the step has to act. In 4d "house" wins because "houseboat" and
    // "housewife" start with it, while nothing starts with "establishment". In the "bough" rows
    // three words beat one only when the fillers are sorted by gloss; otherwise "faggio" stays
    // first.
    const TableCase<OrderSource, std::vector<std::string>> cases[] = {
        {"2: an entry's own headword before a key that only leads to another entry",
         {{{"freedict-eng-deu", Older({{{"run", "sprint"}, "run\nlaufen\n"}, {{"sprint"}, "sprint\nsprinten\n"}})}},
          "sprint"},
         {"sprinten", "laufen"}},
        {"2: a spelling in lower case before one with a capital, whatever the source's order",
         {{{"freedict-deu-eng", Older({{{"essen"}, "Essen\nfood\n"}, {{"essen"}, "essen\nto eat\n"}})}}, "essen"},
         {"to eat", "food"}},
        {"4a: an entry that points to another word goes after the others",
         {{{"freedict-eng-deu", Older({{{"colour"}, "colour\nSee color.\n"}, {{"colour"}, "colour\nFarbe\n"}})}},
          "colour"},
         {"Farbe", "See color."}},
        {"4c: an entry the other direction translates back to the headword goes first",
         {{{"freedict-eng-ces", Older({{{"water"}, "water\nvodní\n"}, {{"water"}, "water\nvoda\n"}})},
           {"freedict-ces-eng", Older({{{"voda"}, "voda\nwater\n"}})}},
          "water"},
         {"voda", "vodní"}},
        {"4d: the entry whose translation starts words of the headword's family goes first",
         {{{"freedict-deu-eng", Older({{{"Haus"}, "Haus\nestablishment\n"},
                                       {{"Haus"}, "Haus\nhouse\n"},
                                       {{"Hausboot"}, "Hausboot\nhouseboat\n"},
                                       {{"Hausfrau"}, "Hausfrau\nhousewife\n"}})}},
          "Haus"},
         {"house", "establishment"}},
        {"4e: entries with equal evidence keep the source's order",
         {{{"freedict-deu-eng", Older({{{"Bank"}, "Bank\nbench\n"}, {{"Bank"}, "Bank\nbank\n"}})}}, "Bank"},
         {"bench", "bank"}},
        {"5: senses in no telling order go by their family evidence",
         {{{"freedict-eng-ita", WikDict({{{"house"},
                                          "house <n>\n1. astrologia\na sign of the zodiac\n"
                                          "2. casa, dimora\nbuilding where one lives\n"},
                                         {{"houseboat"}, "houseboat <n>\ncasa galleggiante\n"},
                                         {{"housewife"}, "housewife <n>\ncasalinga\n"}})}},
          "house"},
         {"casa, dimora (n) (building where one lives)", "astrologia (n) (a sign of the zodiac)"}},
        {"5: without evidence, the sense with the most words goes first",
         {{{"freedict-eng-ita",
            WikDict({{{"bough"}, "bough <n>\n1. faggio\na branch\n2. ramo, fronda, braccio\nbig branch\n"}})}},
          "bough"},
         {"ramo, fronda, braccio (n) (big branch)", "faggio (n) (a branch)"}},
        {"5: senses of a source that orders them keep its order",
         {{{"freedict-eng-ita",
            WikDict({{{"bough"}, "bough <n>\n1. faggio\na branch\n2. ramo, fronda, braccio\nbig branch\n"}}, false)}},
          "bough"},
         {"faggio (n) (a branch)", "ramo, fronda, braccio (big branch)"}},
        {"6: a line that repeats one already written is left out",
         {{{"freedict-eng-deu", Older({{{"dog"}, "dog\nHund\n"}, {{"dog"}, "dog\nHund\n"}})}}, "dog"},
         {"Hund"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        // Made inside the loop because rows reuse names such as freedict-eng-deu, and in a shared
        // folder their files would overwrite each other.
        TempDir dir;
        std::vector<std::string> arguments = {"--out", dir.PathOf("out")};
        // A row with two databases passes both indexes to a single run, which step 4c needs:
        // "voda" leads back to "water" only through the second one.
        for (const auto& [name, entries] : test.input.databases)
            arguments.push_back(WriteDictd(dir, name, entries, false));
        const RunResult run = RunImportCommand(arguments);
        // A failed ASSERT leaves the whole test, so later rows do not run; the final EXPECT lets
        // them go on.
        ASSERT_EQ(run.status, 0) << run.err;
        // With false the |directions| lists stay unfilled; Translations does not need them.
        const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
        ASSERT_TRUE(pair.loaded);
        EXPECT_EQ(pair.Translations(0, test.input.headword), test.expected);
    }
}

} // namespace

namespace {

// The data is read once, front to back: entries that stand before the
// database's title are held until it tells how to read them, and those the
// sense order is judged from until it is judged.
TEST(OrderRule, EntriesBeforeTheTitleAreReadByIt)
{
    // The rotation below counts on exactly two entries, title and mark, standing before "house".
    std::vector<DictdEntry> entries = WikDict({{{"house"},
                                                "house <n>\n1. astrologia\na sign of the zodiac\n"
                                                "2. casa, dimora\nbuilding where one lives\n"},
                                               {{"houseboat"}, "houseboat <n>\ncasa galleggiante\n"}});
    // The title and the UTF-8 mark go last in the data.
    std::rotate(entries.begin(), entries.begin() + 2, entries.end());
    TempDir dir;
    // Compressed this time, in the default chunks of 64 bytes. The body of "house" is 86 bytes
    // long, so reading it has to cross a chunk border.
    const RunResult run = RunImportCommand(
        {"--out", dir.PathOf("out"), WriteDictd(dir, "freedict-eng-ita", entries, true)});
    ASSERT_EQ(run.status, 0) << run.err;
    const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
    ASSERT_TRUE(pair.loaded);
    // "casa" moves up because "casa galleggiante" starts with it. Senses are reordered only under
    // a dialect that allows it, so this order shows that the late title was applied to the entries
    // before it.
    EXPECT_EQ(pair.Translations(0, "house"), (std::vector<std::string>{"casa, dimora (n) (building where one lives)",
                                                                       "astrologia (n) (a sign of the zodiac)"}));
    EXPECT_EQ(pair.names[1], "Italian");
}

} // namespace
