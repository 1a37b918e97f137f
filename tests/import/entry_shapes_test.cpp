// Entries of each dictd dialect that end, or go empty, in the middle of
// their notation: a reader cut them at a place it had found in another
// text (the raw line, a text before trimming) or looked at the first byte
// of a text that was empty, and the importer ended with an uncaught
// exception. Each must be read as far as it goes.

#include "import_error.h"
#include "import_fixtures.h"
#include "read/source_format.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct ShapeCase
{
    const char* label;
    // The database's file name and title, which choose its dialect.
    const char* name;
    const char* title;
    std::vector<DictdEntry> entries;
    // Headwords of lang1to2 with all their lines; empty lines: not a headword.
    std::vector<std::pair<std::string, std::vector<std::string>>> expected;
    // What the report must say.
    std::string reported;
};

TEST(EntryShapes, EntriesThatStopInsideTheirNotationAreReadAsFarAsTheyGo)
{
    const DictdEntry admiration = {{"ADMIRATION"},
                                   "ADMIRATION, n.  Our polite recognition of another's "
                                   "resemblance to ourselves.\n"};
    const ShapeCase cases[] = {
        {"Devil: a blank before the word, nothing after the part of speech",
         "devil",
         "The Devil's Dictionary (1881-1906)",
         {{{"A"}, " A, n.  \n"}, admiration},
         {{"A", {}}, {"ADMIRATION", {"(n.) Our polite recognition of another's resemblance to ourselves."}}},
         "Skipped entries, no translation: 1"},
        {"Devil: blanks before the word, the definition after two",
         "devil",
         "The Devil's Dictionary (1881-1906)",
         {{{"A"}, "   A, n.  The first letter of the alphabet.\n"}, admiration},
         {{"A", {"(n.) The first letter of the alphabet."}}},
         "Skipped entries: none"},
        {"Devil: the definition on the next line",
         "devil",
         "The Devil's Dictionary (1881-1906)",
         {{{"A"}, " A, n.  \nThe first letter of the alphabet.\n"}, admiration},
         {{"A", {"(n.) The first letter of the alphabet."}}},
         "Skipped entries: none"},
        {"JMdict: a sense number alone before the words",
         "freedict-jpn-eng",
         "Japanese-English FreeDict Dictionary ver. 0.1",
         {{{"いぬ"}, "いぬ\n(1), dog\n"}},
         {{"いぬ", {"dog"}}},
         "Skipped entries: none"},
        {"WikDict: a sense number alone on its line",
         "freedict-ita-fin",
         "italiano-suomi FreeDict+WikDict dictionary ver. 2022.11.18",
         {{{"casa"}, "casa <n>\n1.\ndomicilio\n2. talo\nedificio\n"}},
         {{"casa", {"talo (n) (edificio)"}}},
         "notes without a translation left out: 1"},
        {"FOLDOC: a paragraph that is a link to nothing",
         "foldoc",
         "The Free On-line Dictionary of Computing (30 December 2018)",
         {{{"cache"}, "cache\n\n   <memory management> A small fast memory.\n\n   {}\n"}},
         {{"cache", {"(memory management) A small fast memory."}}},
         "Skipped entries: none"},
        {"FOLDOC: a first paragraph of field labels only",
         "foldoc",
         "The Free On-line Dictionary of Computing (30 December 2018)",
         {{{"cache"}, "cache\n\n   <memory management>\n\n   A small fast memory.\n"}},
         {{"cache", {"(memory management) A small fast memory."}}},
         "Skipped entries: none"},
    };
    for (const ShapeCase& test : cases) {
        SCOPED_TRACE(test.label);
        TempDir dir;
        std::vector<DictdEntry> entries = {{{"00databaseshort"}, std::string(test.title) + "\n"},
                                           {{"00databaseutf8"}, "\n"}};
        entries.insert(entries.end(), test.entries.begin(), test.entries.end());
        const std::string index = WriteDictd(dir, test.name, entries, false);
        const RunResult run = RunImportCommand({"--out", dir.PathOf("out"), index});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(test.reported), std::string::npos) << run.out;
        const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
        for (const auto& [headword, lines] : test.expected) {
            SCOPED_TRACE(headword);
            EXPECT_EQ(pair.Has(0, headword), !lines.empty());
            EXPECT_EQ(pair.Translations(0, headword), lines);
        }
    }
}

// A reader's own fault reached the user as the library's text
// ("basic_string_view::substr: __pos (which is 6) > __size (which is 5)"),
// or ended the program.
TEST(EntryShapes, AFaultOfAReaderItselfIsOneLineNamingTheSource)
{
    const CSourceFormat throwing = {"test", false, nullptr, [](const CSourcePlan&, CReadContext&) -> CSourceInfo {
                                        throw std::out_of_range("basic_string_view::substr: __pos (which is 6)");
                                    }};
    CSourcePlan plan;
    plan.format = &throwing;
    plan.path = "/some/where/devil.index";
    CReadContext context;
    try {
        ReadSource(plan, context);
        ADD_FAILURE() << "the reader's exception was lost";
    } catch (const CImportError& error) {
        const std::string said = error.what();
        EXPECT_EQ(error.File(), plan.path);
        EXPECT_EQ(said.find("basic_string_view"), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), std::string::npos) << said;
        EXPECT_NE(said.find("cannot be read: vordana-import failed on something in it"), std::string::npos) << said;
    }
    // What a reader says of a damaged source, and running out of memory,
    // pass as they are.
    const CSourceFormat refusing = {"test", false, nullptr, [](const CSourcePlan&, CReadContext&) -> CSourceInfo {
                                        throw CImportError("/some/where/devil.dict", CFilePosition::Byte(7), "damaged");
                                    }};
    plan.format = &refusing;
    EXPECT_THROW(
        {
            try {
                ReadSource(plan, context);
            } catch (const CImportError& error) {
                EXPECT_STREQ(error.what(), "/some/where/devil.dict: byte 7: damaged");
                throw;
            }
        },
        CImportError);
    const CSourceFormat exhausted = {"test", false, nullptr, [](const CSourcePlan&, CReadContext&) -> CSourceInfo {
                                         throw std::bad_alloc();
                                     }};
    plan.format = &exhausted;
    EXPECT_THROW(ReadSource(plan, context), std::bad_alloc);
}

} // namespace
