// The real FreeDict English-German pair from Debian's packages, when they
// are installed (scripts/test.sh installs them): everyday words both ways.

#include "dict_pair.h"
#include "dictionary.h"
#include "import_fixtures.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

const char* const kDictd = "/usr/share/dictd";

bool Installed(const char* name)
{
    return std::filesystem::exists(std::string(kDictd) + "/" + name + ".index");
}

// Searching backwards from position 0 can match only at the very start, so "Haus (neut)" accepts
// "Haus (neut), Gebäude (neut)". An empty list, as for a word not found, gives false.
bool HasTranslationStartingWith(const std::vector<std::string>& translations, const std::string& start)
{
    return std::any_of(translations.begin(), translations.end(),
                       [&](const std::string& translation) { return translation.rfind(start, 0) == 0; });
}

TEST(FreeDict, EnglishGermanPairImportsAndLoads)
{
    if (!Installed("freedict-eng-deu") || !Installed("freedict-deu-eng"))
        GTEST_SKIP() << "dict-freedict-eng-deu and dict-freedict-deu-eng are not installed";
    TempDir dir;
    const RunResult run = RunImportCommand({"--out", dir.PathOf("out"), "freedict-eng-deu", "freedict-deu-eng"});
    ASSERT_EQ(run.status, 0) << run.err;
    const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
    ASSERT_TRUE(pair.loaded);
    EXPECT_EQ(pair.names[0], "English");
    EXPECT_EQ(pair.names[1], "German");
    // The window finds each direction's analyser by these.
    EXPECT_NE(ReadFile(dir.PathOf("out/dict.cfg")).find("\nlang1code = en\nlang2code = de\n"), std::string::npos);
    EXPECT_EQ(pair.pair->LanguageCode(0), "en");
    EXPECT_EQ(pair.pair->LanguageCode(1), "de");
    for (int direction = 0; direction < 2; ++direction) {
        // Count() is asked of the current direction, so the selection has to come first.
        pair.pair->SelectDirection(direction);
        EXPECT_GT(pair.pair->GetCurrent()->Count(), 300000);
    }

    // Direction 0 looks up English words, 1 German ones. A start such as "essen (v)" also demands
    // the part of speech; a bare "Hund" accepts whatever follows it.
    const std::tuple<int, const char*, const char*> words[] = {
        {0, "eat", "essen (v)"}, {0, "house", "Haus (neut)"}, {0, "dog", "Hund"},     {0, "water", "Wasser"},
        {0, "book", "Buch"},     {1, "Haus", "house (n)"},    {1, "essen", "eat"},    {1, "Hund", "dog (n)"},
        {1, "Wasser", "water"},  {1, "Buch", "book"},
    };
    for (const auto& [direction, word, start] : words) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(HasTranslationStartingWith(pair.Translations(direction, word), start));
    }
    // The verb comes first under "eat"; an abbreviation also read EAT later.
    EXPECT_EQ(pair.Translations(0, "eat").front().rfind("essen", 0), 0u);
}

} // namespace
