/*
 * Tests CConfigFile, which turns "key = value" text into a list of pairs. Text goes in as files
 * through ReadConfig, as one line through ParseLine or as ready pairs through AddItem, and comes
 * back through PairsOf or Lookup. The list keeps arrival order and duplicates, and a further read
 * appends to it, so each case that needs an empty list makes its own CConfigFile. Adding a pair
 * also prints a trace line, which is why tests that add pairs hold a CapturedOutput while they do
 * so.
 */
#include "config_file.h"

#include "captured_output.h"
#include "store_texts.h"
#include "table_case.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Copies the texts into strings of their own, in list order, so that a comparison checks contents,
// order and duplicates at once and the result does not depend on config afterwards.
Pairs PairsOf(const CConfigFile& config)
{
    Pairs pairs;
    for (const CConfigItem& item : config.Items())
        pairs.emplace_back(item.key, item.value);
    return pairs;
}

// A configuration file and the pairs read from it.
using LineCase = TableCase<std::string, Pairs>;

TEST(ConfigFile, ParsesLines)
{
    const LineCase cases[] = {
        {"comment after value", "lang1 = English # my language\n", {{"lang1", "English"}}},
        {"no spaces", "lang1to2=en-ro.txt\n", {{"lang1to2", "en-ro.txt"}}},
        {"first equals splits", "a = b = c\n", {{"a", "b = c"}}},
        {"empty value", "key = \n", {{"key", ""}}},
        {"empty key", "= value\n", {{"", "value"}}},
        {"only a comment", "# only a comment\n", {}},
        {"no equals sign", "no equals sign at all\n", {}},
        {"escaped hash", "name = a\\#b\n", {{"name", "a#b"}}},
        {"escaped backslashes", "path = c:\\\\x\\\\y.txt\n", {{"path", "c:\\x\\y.txt"}}},
        {"escape at end of file", "k = a\\b", {{"k", "ab"}}},
        {"single backslashes lost", "p = C:\\dicts\\en.txt\n", {{"p", "C:dictsen.txt"}}},
        {"escaped equals counts", "a\\=b = c\n", {{"a", "b = c"}}},
        {"crlf line end", "lang2 = Romanian\r\n", {{"lang2", "Romanian"}}},
        {"lone cr is kept", "k = v\r\n\rx = y\n", {{"k", "v"}, {"\rx", "y"}}},
        {"tabs around key", "lang1\t= English\n", {{"lang1", "English"}}},
        {"tab before key", "\t lang2 \t = Romanian\n", {{"lang2", "Romanian"}}},
        {"tabs in value stay", "k =\tv\t\n", {{"k", "\tv\t"}}},
        {"inner spaces stay", "k k = v  v \n", {{"k k", "v  v"}}},
        {"escaped line feed", "k = a\\\nb = c\n", {{"k", "a\n"}, {"b", "c"}}},
        {"hash ends the key too", "#k = v\nk#x = v\n", {}},
        {"blank lines", "\n\n   \n", {}},
        // A backslash that ends the line is dropped and ends the scan.
        {"backslash before line feed at end", "k = v\\", {{"k", "v"}}},
        {"backslash alone", "\\", {}},
        {"lone trailing backslash then line", "k = v\\\\\\", {{"k", "v\\"}}},
    };
    TempDir dir;
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new object for each case, since reading appends; the file c.cfg is simply written
        // again.
        CConfigFile config;
        CapturedOutput trace;
        EXPECT_EQ(0, config.ReadConfig(dir.Write("c.cfg", c.input).c_str()));
        trace.Finish();
        EXPECT_EQ(c.expected, PairsOf(config));
    }
}

TEST(ConfigFile, WritesATraceLinePerPair)
{
    CConfigFile config;
    CapturedOutput trace;
    // The second pair is empty on both sides and still gets its line, which then consists of the
    // separator alone.
    config.AddItem("lang1", "English");
    config.AddItem("", "");
    EXPECT_EQ("lang1   =  English\n   =  \n", trace.Finish());
}

TEST(ConfigFile, LookupFindsTheFirstOfEqualKeysCaseSensitively)
{
    CConfigFile config;
    CapturedOutput trace;
    config.AddItem("lang1", "first");
    config.AddItem("lang1", "second");
    config.AddItem("Lang2", "x");
    trace.Finish();
    EXPECT_EQ("first", Take(config.Lookup("lang1")));
    EXPECT_EQ("<null>", Take(config.Lookup("Lang1")));
    EXPECT_EQ("<null>", Take(config.Lookup("lang2")));
    // A key that is merely the beginning of a stored one must not match.
    EXPECT_EQ("<null>", Take(config.Lookup("lang")));
    EXPECT_EQ(3u, PairsOf(config).size());
}

TEST(ConfigFile, LookupReturnsAFreshCopy)
{
    CConfigFile config;
    CapturedOutput trace;
    config.AddItem("k", "v");
    trace.Finish();
    // The caller owns what Lookup returns and releases it with free. Changing one copy must not
    // show in the other.
    char* first = config.Lookup("k");
    char* second = config.Lookup("k");
    ASSERT_NE(nullptr, first);
    EXPECT_NE(first, second);
    first[0] = 'x';
    EXPECT_STREQ("v", second);
    std::free(first);
    std::free(second);
}

TEST(ConfigFile, KeysAndValuesAreCutAtTheLimit)
{
    // Both texts exceed the limit by different amounts, so key and value must be cut
    // independently. The last lookup passes an even longer key, which still matches because what
    // differs lies beyond the limit.
    const std::string longKey(kConfigTextLimit + 10, 'k');
    const std::string longValue(kConfigTextLimit + 3, 'v');
    CConfigFile config;
    CapturedOutput trace;
    config.AddItem(longKey.c_str(), longValue.c_str());
    trace.Finish();
    const Pairs pairs = PairsOf(config);
    ASSERT_EQ(1u, pairs.size());
    EXPECT_EQ(longKey.substr(0, kConfigTextLimit), pairs[0].first);
    EXPECT_EQ(longValue.substr(0, kConfigTextLimit), pairs[0].second);
    // Keys compare over their first 4096 characters only.
    EXPECT_EQ(longValue.substr(0, kConfigTextLimit), Take(config.Lookup((longKey + "zz").c_str())));
}

TEST(ConfigFile, PairsOfEverySizeKeepTheirOrderAndValues)
{
    // Enough long pairs to fill many storage blocks, with empty and
    // overlong texts among them.
    CConfigFile config;
    Pairs expected;
    CapturedOutput trace;
    // The two strides mix the lengths: i = 0 gives an empty value, i = 43 a key of 2 + 4171
    // characters and i = 70 a value of 4270, both of which must be cut to 4096. The letter changes
    // with i, so a value stored in the wrong place shows up.
    for (int i = 0; i < 300; ++i) {
        const std::string key = std::to_string(i) + std::string(static_cast<std::size_t>(i * 97 % 4200), 'k');
        const std::string value(static_cast<std::size_t>(i * 61 % 4300), static_cast<char>('a' + i % 26));
        config.AddItem(key.c_str(), value.c_str());
        expected.emplace_back(key.substr(0, kConfigTextLimit), value.substr(0, kConfigTextLimit));
    }
    trace.Finish();
    EXPECT_EQ(expected, PairsOf(config));
    // The keys differ in their leading numbers, so each finds its own value.
    for (const auto& [key, value] : expected)
        EXPECT_EQ(value, Take(config.Lookup(key.c_str())));
}

TEST(ConfigFile, DupLimitedCopiesAtMostTheLimit)
{
    // Covers the empty text, a short one, one exactly at the limit and one just past it, where the
    // last character must go.
    const std::string cases[] = {"", "abc", std::string(kConfigTextLimit, 'x'), std::string(kConfigTextLimit + 1, 'y')};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.size());
        char* copy = CConfigFile::DupLimited(text.c_str());
        EXPECT_EQ(text.substr(0, kConfigTextLimit), copy);
        std::free(copy);
    }
}

TEST(ConfigFile, APhysicalLineLongerThanTheBufferIsSeveralLines)
{
    // 4095 characters fill the read buffer; the rest is parsed on its own.
    const std::string first = "a = " + std::string(4095 - 4, 'x');
    TempDir dir;
    CConfigFile config;
    CapturedOutput trace;
    ASSERT_EQ(0, config.ReadConfig(dir.Write("c.cfg", first + "b = c\n").c_str()));
    trace.Finish();
    EXPECT_EQ((Pairs{{"a", std::string(4091, 'x')}, {"b", "c"}}), PairsOf(config));
}

TEST(ConfigFile, EmptyOrCommentOnlyFilesReadAsEmpty)
{
    TempDir dir;
    for (const char* content : {"", "# nothing\n#more\n", "\n"}) {
        SCOPED_TRACE(content);
        CConfigFile config;
        EXPECT_EQ(0, config.ReadConfig(dir.Write("c.cfg", content).c_str()));
        EXPECT_TRUE(config.Items().empty());
    }
}

TEST(ConfigFile, ReadingAppendsToTheList)
{
    TempDir dir;
    CConfigFile config;
    CapturedOutput trace;
    ASSERT_EQ(0, config.ReadConfig(dir.Write("a.cfg", "a = 1\n").c_str()));
    ASSERT_EQ(0, config.ReadConfig(dir.Write("b.cfg", "b = 2\na = 3\n").c_str()));
    trace.Finish();
    EXPECT_EQ((Pairs{{"a", "1"}, {"b", "2"}, {"a", "3"}}), PairsOf(config));
    // Clear drops the pairs of both reads, and Lookup then finds nothing.
    config.Clear();
    EXPECT_TRUE(config.Items().empty());
    EXPECT_EQ("<null>", Take(config.Lookup("a")));
}

TEST(ConfigFile, UnopenableFilesReturnOneAndChangeNothing)
{
    TempDir dir;
    CConfigFile config;
    CapturedOutput trace;
    config.AddItem("kept", "yes");
    trace.Finish();

    // A missing file, a folder, a device and a Linux process file are refused alike: result 1, one
    // message on standard error, and the earlier pair left in place.
    const std::string paths[] = {dir.PathOf("missing.cfg"), dir.Path(), "/dev/null", "/proc/self/mem"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        CapturedOutput errors(stderr);
        EXPECT_EQ(1, config.ReadConfig(path.c_str()));
        EXPECT_EQ("Can not open configuration file " + path + "\n", errors.Finish());
        EXPECT_EQ((Pairs{{"kept", "yes"}}), PairsOf(config));
    }
}

TEST(ConfigFile, ParseLineWorksFromAString)
{
    CConfigFile config;
    // The escaped hash stays in the value, the second one starts the comment, and the spaces
    // before the key and before the comment are trimmed.
    char line[] = "  lang1to2 = en\\#1.txt # English to Romanian\n";
    CapturedOutput trace;
    config.ParseLine(line);
    EXPECT_EQ("lang1to2   =  en#1.txt\n", trace.Finish());
    EXPECT_EQ((Pairs{{"lang1to2", "en#1.txt"}}), PairsOf(config));
}

} // namespace
