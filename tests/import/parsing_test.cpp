// The small parsers behind the readers, case by case.

#include "dictd_entry.h"
#include "source_info.h"
#include "text_encoding.h"
#include "text_pieces.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadwordOfLine, KeepsTheWordAndDropsPronunciationGrammarFormsAndNumbers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"eat /ˈiːt/ (ate /ˈeɪt/ <>, eaten /ˈiːtən/ <>) <v>", "eat"},
        {"Employment Appeal Tribunal /ɛmplˈɔɪmənt/ (EAT /ˈiːt/)", "Employment Appeal Tribunal"},
        {"A /ˈɑː/ <neut, n, sg>", "A"},
        {"Haus <neut>", "Haus"},
        {"eat (your) breakfast", "eat (your) breakfast"},
        {"and/or", "and/or"},
        {"he/she /hiː ʃiː/", "he/she"},
        {"1. bank /bæŋk/", "bank"},
        {"  10 Downing Street  /tˈɛn/", "10 Downing Street"},
        {"a  <b", "a <b"},
    };
    for (const auto& [line, headword] : cases)
        EXPECT_EQ(HeadwordOfLine(line), headword) << line;
}

TEST(Tidy, TrimsAndMakesRunsOfSpacesOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"   ", ""},
        {"word", "word"},
        {"  two  words  ", "two words"},
        {"a   b c    d", "a b c d"},
        {"\ttab\t kept inside\t", "tab\t kept inside"},
        {"a \t  b", "a \t b"},
        {"line end\r", "line end"},
    };
    for (const auto& [text, tidy] : cases)
        EXPECT_EQ(Tidy(text), tidy) << '"' << text << '"';
}

TEST(ParseDictdEntry, ClassifiesEveryKindOfLine)
{
    CImportStats stats;
    CDictdEntry entry;
    ParseDictdEntry("run /ɹˈʌn/ <v>\n"
                    "         Note: vorab\n"
                    "laufen <v, intr>, rennen <v>; sausen\n"
                    "         Note: schnell\n"
                    "      \"run for the bus\"  - zum Bus laufen\n"
                    "   Synonyms: {race}, {dash}\n"
                    " see: {running}\n"
                    "         Note: " + std::string(70, 'n') + "\n"
                    " [Am.] Laufmasche <fem>, M,  /ˈɛm/\n",
                    false, entry, stats);
    EXPECT_EQ(entry.headword, "run");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"laufen", "(v) (vorab)"}, {"rennen", "(v)"}, {"sausen", "(schnell)"}, {"Laufmasche", "(fem) [Am.]"}, {"M", ""}};
    ASSERT_EQ(entry.translations.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entry.translations[i].bare, expected[i].first) << i;
        EXPECT_EQ(entry.translations[i].extra, expected[i].second) << i;
        EXPECT_TRUE(entry.translations[i].invertible);
    }
    EXPECT_EQ(stats.transformations["examples left out"], 1u);
    EXPECT_EQ(stats.transformations["cross-references left out"], 2u);
    EXPECT_EQ(stats.transformations["long notes left out"], 1u);
    EXPECT_EQ(stats.transformations["pronunciations left out"], 1u);
}

TEST(LooseKey, MatchesDictdNormalisedKeys)
{
    EXPECT_EQ(LooseKey("Employment Appeal Tribunal"), LooseKey("employment appeal tribunal"));
    EXPECT_EQ(LooseKey("\u00C4pfel"), LooseKey("\u00E4pfel"));
    EXPECT_EQ(LooseKey("bleed on sth."), LooseKey("bleed on sth"));
    EXPECT_NE(LooseKey("eat"), LooseKey("ate"));
}

TEST(LanguagesFromTitle, ReadsTheUsualTitleForms)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"English - German Ding/FreeDict dictionary ver. 1.9-fd1", "English", "German"},
        {"English-Russian Dictionary", "English", "Russian"},
        {"French to English", "French", "English"},
        {"Deutsch \u2013 \u010Ce\u0161tina", "Deutsch", "\u010Ce\u0161tina"},
        {"Jargon File 4.4.7", "", ""},
        {"1990 - 2020 edition", "", ""},
    };
    for (const auto& [title, from, to] : cases) {
        CSourceInfo info;
        info.title = title;
        LanguagesFromTitle(info);
        EXPECT_EQ(info.from, from) << title;
        EXPECT_EQ(info.to, to) << title;
    }
}

TEST(LanguagesFromCodes, ReadsIsoCodesAtTheEndOfTheName)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/usr/share/dictd/freedict-eng-deu", "English", "German"},
        {"fra-eng", "French", "English"},
        {"de-en", "German", "English"},
        {"glossary", "", ""},
        {"freedict-xxx-deu", "", ""},
    };
    for (const auto& [name, from, to] : cases) {
        CSourceInfo info;
        LanguagesFromCodes(info, name);
        EXPECT_EQ(info.from, from) << name;
        EXPECT_EQ(info.to, to) << name;
    }
}

TEST(Utf8, ValidatesAndConverts)
{
    const std::pair<std::string, bool> cases[] = {
        {"plain", true},
        {"K\u00E4se \u20AC \U0001F600", true},
        {"\xC3", false},
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"abcdefgh\xFF", false},
        {"\xC2\x80 \xDF\xBF", true}, // the lowest and highest two-byte characters
        {"\xC3" "A", false},            // a lead byte without its continuation
        {"\xC1\xBF", false},           // overlong two-byte form
        {"\xC3\xA4\x80", false},       // a continuation byte of its own
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidUtf8(text), valid) << text;
    EXPECT_EQ(EightBitToUtf8("K\xE4se \x80 \x81"), "K\u00E4se \u20AC \u0081");
    EXPECT_EQ(Utf8PrefixLength("\u00E4\u00E4", 3), 2u);
    EXPECT_EQ(Utf8PrefixLength("abc", 5), 3u);
}

} // namespace
