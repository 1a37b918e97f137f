// StarDict dictionaries written by the test: each definition type, the
// synonym file, compressed index and data, and the derived reverse.

#include "import_fixtures.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// One definition to import. |types| has a letter for each field of the data, in order; when it is
// empty, each field starts with its own letter, as in the last case.
struct TypeCase
{
    const char* name;
    const char* types;
    std::string data;
    std::vector<std::string> translations;
};

class StarDictImport : public ::testing::Test
{
protected:
    TempDir dir;
};

TEST_F(StarDictImport, EachDefinitionTypeBecomesPlainTranslations)
{
    // The phonetic case is joined from pieces because a std::string made from one literal would
    // end at the NUL inside it. With the types "tm" that NUL closes the first field, and the
    // second runs to the end of the data. Numbering, markup, phonetics and examples are not
    // expected back, while entities are decoded: &#x48;&#117; gives "Hu".
    const TypeCase cases[] = {
        {"plain text", "m", "Hund\n2. K\u00F6ter", {"Hund", "K\u00F6ter"}},
        {"phonetic then text", "tm", std::string("hʊnt") + '\0' + "Hund", {"Hund"}},
        {"html", "h", "<b>Hund</b> <i>m</i><br>K&#xF6;ter &amp; Co.<br/>&#x48;&#117;ndchen", {"Hund m", "K\u00F6ter & Co.", "Hundchen"}},
        {"xdxf", "x", "<k>dog</k>\n<tr>dɒg</tr>\nHund\n<ex>the dog barks - der Hund bellt</ex>\n<kref>Köter</kref>",
         {"Hund", "Köter"}},
        {"pango", "g", "<span foreground=\"blue\">Hund</span>\nK&lt;&gt;ter", {"Hund", "K<>ter"}},
        {"types in the data", "", std::string("mHund") + '\0' + "mK\u00F6ter" + '\0', {"Hund", "K\u00F6ter"}},
    };
    for (const TypeCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string ifo = WriteStarDict(dir, "dict", "English-German", test.types, {{"dog", test.data}});
        // From the second case on, the output folder already holds the result of the case before,
        // hence --force, which the tests with a single run go without.
        const RunResult run = RunImportCommand({"--force", "--out", dir.PathOf("out"), ifo});
        ASSERT_EQ(run.status, 0) << run.err;
        const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"));
        EXPECT_EQ(pair.Translations(0, "dog"), test.translations);
    }
}

TEST_F(StarDictImport, SynonymsAndCompressedFilesAndDerivedReverse)
{
    // The number of a synonym is the zero-based position of its entry, so 1 leads to "dog" and 0
    // to "cat". Adding an entry before them would shift both.
    const std::string ifo = WriteStarDict(dir, "eng-deu", "English-German", "m",
                                          {{"cat", "Katze"}, {"dog", "Hund\nK\u00F6ter"}, {"house", "Haus"}},
                                          {{"doggy", 1}, {"pussy cat", 0}});
    // The index and data compressed, as many StarDict dictionaries ship.
    dir.Write("eng-deu.idx.gz", Gzip(ReadFile(dir.PathOf("eng-deu.idx"))));
    dir.Write("eng-deu.dict.dz", Dictzip(ReadFile(dir.PathOf("eng-deu.dict")), 16));
    // Removed only now, because the compressed copies are made from these two files. With them
    // gone, the import has to read the compressed ones.
    std::filesystem::remove(dir.PathOf("eng-deu.idx"));
    std::filesystem::remove(dir.PathOf("eng-deu.dict"));

    const RunResult run = RunImportCommand({"--out", dir.PathOf("out"), ifo});
    ASSERT_EQ(run.status, 0) << run.err;
    const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"));
    EXPECT_EQ(pair.Translations(0, "doggy"), (std::vector<std::string>{"Hund", "K\u00F6ter"}));
    EXPECT_EQ(pair.Translations(0, "pussy cat"), std::vector<std::string>{"Katze"});
    EXPECT_EQ(pair.Translations(1, "K\u00F6ter"), std::vector<std::string>{"dog"});
    EXPECT_EQ(pair.Translations(1, "Haus"), std::vector<std::string>{"house"});
    // Synonyms lead to an entry but are not its translations.
    EXPECT_FALSE(pair.Has(1, "doggy"));
    EXPECT_EQ(pair.names[0], "English");
    EXPECT_EQ(pair.names[1], "German");
    EXPECT_NE(run.out.find("derived by inverting"), std::string::npos) << run.out;
}

TEST_F(StarDictImport, TheDictFileNamesTheDictionaryToo)
{
    // The returned .ifo path is dropped on purpose: the run below is given the .dict file instead.
    WriteStarDict(dir, "d", "Test", "m", {{"a", "b"}});
    const RunResult run = RunImportCommand({"--out", dir.PathOf("out"), dir.PathOf("d.dict")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(LoadPair(dir.PathOf("out/dict.cfg")).Translations(0, "a"), std::vector<std::string>{"b"});
}

} // namespace
