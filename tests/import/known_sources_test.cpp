// Which rules read a database: the table of known sources, by file name and
// by title (a copy under another name is known by its title).

#include "read/known_sources.h"
#include "table_case.h"

#include <gtest/gtest.h>

namespace {

// Looks up reading dialects from a file name and a title, and compares the name of the dialect
// found with the expected one. Two tables of Source rows feed the dictd lookup and the StarDict
// lookup, and an empty title leaves the file name as the sole clue. Single checks after the dictd
// table cover properties that a dialect carries besides its name.
struct Source
{
    const char* name;
    const char* title;
};

TEST(KnownSources, EachDictdDatabaseGetsItsDialect)
{
    // Either clue is enough: "webster" is read as gcide because of its title. When neither is
    // known, the answer is the general "FreeDict" dialect, not a failure.
    const TableCase<Source, const char*> cases[] = {
        {"gcide by name", {"gcide", ""}, "gcide"},
        {"gcide copied under another name",
         {"webster", "The Collaborative International Dictionary of English v.0.48"},
         "gcide"},
        {"WordNet", {"wn", "WordNet (r) 3.0 (2006)"}, "WordNet"},
        {"dict-de-en, German side", {"german-english", ""}, "Ding"},
        {"dict-de-en copied", {"de-en", "English - German Dictionary devel 2023-01-30"}, "Ding"},
        {"WikDict by its title alone",
         {"freedict-ita-fin", "italiano-suomi FreeDict+WikDict dictionary ver. 2022.11.18"},
         "WikDict"},
        {"JMdict by its file name", {"freedict-jpn-eng", ""}, "JMdict"},
        {"JMdict by its title", {"jmdict", "Japanese-English FreeDict Dictionary ver. 0.1"}, "JMdict"},
        {"a Japanese title that is not FreeDict's", {"jp", "Japanese-English glossary"}, "FreeDict"},
        {"an older FreeDict database",
         {"freedict-eng-deu", "English-German FreeDict Dictionary ver. 0.3.7"},
         "FreeDict"},
        {"a database nobody knows", {"mine", ""}, "FreeDict"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        EXPECT_STREQ(DictdDialectOf(test.input.name, test.input.title).name, test.expected);
    }
    EXPECT_STREQ(DictdDialectOf("gcide", "").definitionLanguage, "eng");
    EXPECT_EQ(DictdDialectOf("freedict-eng-deu", "").definitionLanguage, nullptr);
    EXPECT_TRUE(DictdDialectNamed("WikDict").mayOrderSensesByGloss);
    EXPECT_FALSE(DictdDialectOf("freedict-eng-deu", "").mayOrderSensesByGloss);
}

TEST(KnownSources, EachStarDictDictionaryGetsItsDialect)
{
    // The two book names match differently: text may follow "XMLittré", but "Slovník cizích slov"
    // must be the whole name, so adding "a frází" falls back to "StarDict".
    const TableCase<Source, const char*> cases[] = {
        {"XMLittré by name", {"XMLittre", ""}, "Littré"},
        {"XMLittré by its book name", {"littre", "XMLittré, ©Littré..."}, "Littré"},
        {"czech-cizi by name", {"czech-cizi", ""}, "Slovník cizích slov"},
        {"czech-cizi by its whole book name", {"cizi", "Slovník cizích slov"}, "Slovník cizích slov"},
        {"a longer book name is another dictionary", {"cizi", "Slovník cizích slov a frází"}, "StarDict"},
        {"any other", {"mine", "My glossary"}, "StarDict"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        const CStarDictDialect& dialect = StarDictDialectOf(test.input.name, test.input.title);
        EXPECT_STREQ(dialect.name, test.expected);
        // Compares two truth values: |readEntry| must be null for the fallback dialect and set for
        // the others.
        EXPECT_EQ(dialect.readEntry == nullptr, std::string(test.expected) == "StarDict");
    }
}

} // namespace
