/*
 * Checks how CDictionary turns the bytes of a file into sorted entries, and what it reports while
 * doing so. The parsing tests write a file, load it, and compare the whole dictionary, flattened
 * by EntriesOf, with the expected words and translations. The progress tests go through
 * LoadAndRecord, which collects the percentages by way of the global g_reports and so handles one
 * load at a time. The last tests use random or exhaustive input and compare the result with a
 * simple rule or with a slower reading through CTextReader and ParseLine.
 */
#include "dictionary.h"
#include "word_order.h"

#include "captured_output.h"
#include "table_case.h"
#include "test_files.h"
#include "text_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Follows the chain of entries and counts along, because a word is read from the entry itself but
// its translations from the entry selected by position. It leaves the last entry selected, so the
// caller's own selection is lost.
Entries EntriesOf(CDictionary& dictionary)
{
    Entries entries;
    int position = 0;
    for (CDictEntry* entry = dictionary.EntryAt(0); entry; entry = dictionary.NextEntry(entry), ++position) {
        std::vector<std::string> translations;
        dictionary.SelectEntry(position);
        // The number of translations is not asked for: a null copy marks the end. Each copy
        // belongs to the caller and is released with free.
        for (int n = 0;; ++n) {
            char* copy = dictionary.CopyTranslation(n);
            if (!copy)
                break;
            translations.emplace_back(copy);
            std::free(copy);
        }
        entries.emplace_back(entry->Word(), translations);
    }
    return entries;
}

// Checks order, back links and count together. A failed ASSERT returns from this helper only, so
// the calling test goes on.
void ExpectChainIsStrictlyAscending(CDictionary& dictionary)
{
    int count = 0;
    CDictEntry* previous = nullptr;
    for (CDictEntry* entry = dictionary.EntryAt(0); entry; entry = dictionary.NextEntry(entry), ++count) {
        ASSERT_EQ(previous, dictionary.PreviousEntry(entry));
        if (previous) {
            ASSERT_LT(CompareWords(previous->Word(), entry->Word()), 0);
        }
        // An entry made by the loader has at least one translation, if only an empty one, as
        // "cat:" gives.
        ASSERT_FALSE(dictionary.TranslationsOf(entry).AtEnd());
        previous = entry;
    }
    EXPECT_EQ(dictionary.Count(), count);
}

// A dictionary file and the entries loaded from it.
using LineCase = TableCase<std::string, Entries>;

TEST(DictionaryLoader, ParsesLines)
{
    // The first colon ends the headword, and a line without one, or starting with one, gives
    // nothing. A bar separates translations unless it is the first character of its field: in
    // "a:||" the first bar is text and the second ends the field, which leaves "|" and an empty
    // translation. Spaces around a field are dropped, tabs are not.
    const LineCase cases[] = {
        {"spaced", "dog : caine | catel\n", {{"dog", {"caine", "catel"}}}},
        {"tight", "dog:caine", {{"dog", {"caine"}}}},
        {"trailing spaces", "dog : caine  \n", {{"dog", {"caine"}}}},
        {"empty field at end of line", "cat:\n", {{"cat", {""}}}},
        // Without a line feed the field is empty: no search past its end.
        {"empty field at end of file", "cat:", {{"cat", {""}}}},
        {"double bar", "a: x || y\n", {{"a", {"x", "| y"}}}},
        {"bar right after colon", "a:| x\n", {{"a", {"| x"}}}},
        {"space then bar", "a: | x\n", {{"a", {"", "x"}}}},
        {"colon in translation", "time: 10:30 | later\n", {{"time", {"10:30", "later"}}}},
        {"leading colon", ":x\n", {}},
        {"no colon", "no colon here\n", {}},
        {"empty headword", "  :x\n", {{"", {"x"}}}},
        {"trailing bar", "a:x|\n", {{"a", {"x", ""}}}},
        {"trailing bar at end of file", "a:x|", {{"a", {"x", ""}}}},
        {"only bars", "a:||\n", {{"a", {"|", ""}}}},
        {"tabs are significant", "\ta\t:\tx\t\n", {{"\ta\t", {"\tx\t"}}}},
        {"lone carriage return stays", "a:x\r|y\n", {{"a", {"x\r", "y"}}}},
        {"crlf", "a : x | y\r\n", {{"a", {"x", "y"}}}},
        {"nul ends the line", std::string("a:x\0|y\n", 7), {{"a", {"x"}}}},
        {"invalid utf-8 kept", "\xff\xfe:\xc3(\n", {{"\xff\xfe", {"\xc3("}}}},
        {"many bars", "w: | | |\n", {{"w", {"", "", "", ""}}}},
    };
    TempDir dir;
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.label);
        CDictionary dictionary;
        ASSERT_EQ(1, dictionary.LoadFile(dir.Write("d.txt", c.input).c_str()));
        EXPECT_EQ(c.expected, EntriesOf(dictionary));
    }
}

TEST(DictionaryLoader, ParseLineAndAddTranslationsWorkFromStrings)
{
    CDictionary dictionary;
    // An array and not a literal, since ParseLine takes writable characters. The literal given to
    // AddTranslations is const, and the test checks that it stays whole.
    char line[] = " dog : caine | catel \n";
    dictionary.ParseLine(line);
    const char field[] = "a|b";
    // InsertWord finds the entry of "dog" despite the capital and returns it, so the two new
    // translations go after the existing ones.
    dictionary.AddTranslations(dictionary.InsertWord("Dog"), field);
    EXPECT_STREQ("a|b", field);
    EXPECT_EQ((Entries{{"dog", {"caine", "catel", "a", "b"}}}), EntriesOf(dictionary));
}

TEST(DictionaryLoader, RepeatedHeadwordsMergeUnderTheFirstSpelling)
{
    TempDir dir;
    CDictionary dictionary;
    // Words that differ only in case are one entry, with translations in file order. The bare
    // "DOG:" still adds its empty one.
    ASSERT_EQ(1, dictionary.LoadFile(dir.Write("d.txt", "dog : a\ncat : c\nDog : b\nDOG:\n").c_str()));
    EXPECT_EQ((Entries{{"cat", {"c"}}, {"dog", {"a", "b", ""}}}), EntriesOf(dictionary));
}

TEST(DictionaryLoader, ALineLongerThanTheBufferIsParsedInPieces)
{
    // 8191 characters fill the buffer; the rest is a line of its own, with
    // its own headword when it holds a colon.
    const std::string first = "long:" + std::string(8191 - 5, 'x');
    TempDir dir;
    CDictionary dictionary;
    ASSERT_EQ(1, dictionary.LoadFile(dir.Write("d.txt", first + "more:y\nplain\n").c_str()));
    EXPECT_EQ((Entries{{"long", {std::string(8186, 'x')}}, {"more", {"y"}}}), EntriesOf(dictionary));

    CDictionary noColon;
    ASSERT_EQ(1, noColon.LoadFile(dir.Write("e.txt", first + "rest without colon\n").c_str()));
    EXPECT_EQ((Entries{{"long", {std::string(8186, 'x')}}}), EntriesOf(noColon));
}

// Where RecordReport puts its values. It points to a vector only while LoadAndRecord is loading
// and is null otherwise, so the callback must not run outside that time.
std::vector<int>* g_reports = nullptr;

void RecordReport(int value)
{
    g_reports->push_back(value);
}

std::vector<int> LoadAndRecord(const std::string& path, int* result = nullptr)
{
    std::vector<int> reports;
    g_reports = &reports;
    CDictionary dictionary;
    dictionary.SetProgressCallback(RecordReport);
    const int loaded = dictionary.LoadFile(path.c_str());
    if (result)
        *result = loaded;
    // The vector is local to this function, so the pointer is cleared before it can outlive what
    // it points to.
    g_reports = nullptr;
    return reports;
}

TEST(DictionaryLoader, ProgressWithCrLfLineEndsEndsAtExactlyOneHundred)
{
    std::string content;
    // The fixed seed gives the same lines in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 400; ++i)
        content += "w" + std::to_string(i) + " : " + std::string(random() % 40, 't') + "\r\n";
    TempDir dir;
    const std::vector<int> reports = LoadAndRecord(dir.Write("d.txt", content));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(100, reports.back());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(0, reports[i] % 5);
        // The values must rise strictly, the first one above 0, so none is told twice.
        EXPECT_GT(reports[i], i ? reports[i - 1] : 0);
    }
}

TEST(DictionaryLoader, ProgressWithLineFeedsRunsAheadOfTheFile)
{
    // Twenty lines of four characters: the count grows by five per line
    // against a file of 80 bytes.
    std::string content;
    for (int i = 0; i < 20; ++i)
        content += "a:b\n";
    TempDir dir;
    // Four lines count 20 of 80, which is 25 percent, and all twenty count 100 of 80, which is
    // 125.
    EXPECT_EQ((std::vector<int>{25, 50, 75, 100, 125}), LoadAndRecord(dir.Write("d.txt", content)));
}

TEST(DictionaryLoader, ProgressSkipsMultiplesThatALongLineJumpsOver)
{
    // One long line, then short ones, with crlf line ends so that the count
    // follows the file exactly.
    std::string content = "w:" + std::string(86, 'x') + "\r\n";
    for (int i = 0; i < 3; ++i)
        content += "a:b\r\n"; // 5 bytes each
    content += "\r\n";
    ASSERT_EQ(107u, content.size());
    TempDir dir;
    // 90/107 = 84%, 95/107 = 88%, 100/107 = 93%, 105/107 = 98%, 107/107.
    EXPECT_EQ((std::vector<int>{100}), LoadAndRecord(dir.Write("d.txt", content)));
}

TEST(DictionaryLoader, ProgressOfFilesLargerThanTwentyOneMegabytes)
{
    // consumed * 100 no longer fits 32 bits past 21,474,836 bytes.
    std::string content;
    // With this body a line stays below the 8191 characters of a piece, so it counts as one. About
    // 8000 bytes of 25 million are far less than a percent, so each multiple of five is met.
    const std::string body(7990, 'x');
    for (int i = 0; content.size() < 25'000'000; ++i)
        content += "w" + std::to_string(i) + ":" + body + "\r\n";
    TempDir dir;
    std::vector<int> expected;
    for (int percent = 5; percent <= 100; percent += 5)
        expected.push_back(percent);
    EXPECT_EQ(expected, LoadAndRecord(dir.Write("d.txt", content)));
}

TEST(DictionaryLoader, FilesOfUnknownOrZeroSizeReportNoProgress)
{
    // The kernel's status files say they are empty, yet yield lines.
    int result = 0;
    EXPECT_TRUE(LoadAndRecord("/proc/self/status", &result).empty());
    EXPECT_EQ(1, result);
    CDictionary dictionary;
    ASSERT_EQ(1, dictionary.LoadFile("/proc/self/status"));
    // InsertWord returns the entry of the file's "Name" line if it was read. Had it not been, the
    // new entry would have no translations and the check would fail.
    EXPECT_FALSE(dictionary.TranslationsOf(dictionary.InsertWord("name")).AtEnd());
}

TEST(DictionaryLoader, EmptyFileAddsAndReportsNothing)
{
    TempDir dir;
    int result = 0;
    EXPECT_TRUE(LoadAndRecord(dir.Write("d.txt", ""), &result).empty());
    // An empty file is a success without entries, unlike a file that cannot be read.
    EXPECT_EQ(1, result);
}

TEST(DictionaryLoader, FilesThatCannotBeReadFailWithAMessage)
{
    TempDir dir;
    // A missing file, a folder, an endless device and an empty path must all end in the same
    // failure. The comparison is exact, so the message carries no line end.
    const std::string paths[] = {dir.PathOf("missing.txt"), dir.Path(), "/dev/zero", ""};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        CDictionary dictionary;
        CapturedOutput trace;
        EXPECT_EQ(0, dictionary.LoadFile(path.c_str()));
        EXPECT_EQ("Can not open for reading file: " + path, trace.Finish());
        EXPECT_EQ(0, dictionary.Count());
    }
    CDictionary dictionary;
    CapturedOutput trace;
    EXPECT_EQ(0, dictionary.LoadFile(nullptr));
    EXPECT_EQ("Can not open for reading file: ", trace.Finish());
}

TEST(DictionaryLoader, AReadErrorIsAFailure)
{
    CDictionary dictionary;
    CapturedOutput trace;
    // This file can be opened, but a read from its start fails because nothing is mapped at
    // address zero. Such a failure must not pass for the end of an empty file.
    EXPECT_EQ(0, dictionary.LoadFile("/proc/self/mem"));
    trace.Finish();
}

TEST(DictionaryLoader, SurvivesHostileBytes)
{
    TempDir dir;
    std::mt19937 random(99);
    // The list has no closing NUL of its own, so sizeof is the number of characters to pick from.
    // The '\0' in it is a choice like the others.
    const char separators[] = {':', '|', ' ', '\n', '\r', '\0', 'a', 'A', '\xff', '\t'};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::string content;
        // Even rounds use bytes of any value; odd rounds use the separators and a few others,
        // which makes many more colons, bars and line ends.
        const bool binary = round % 2 == 0;
        const int size = static_cast<int>(random() % 20000);
        for (int i = 0; i < size; ++i)
            content += binary ? static_cast<char>(random()) : separators[random() % sizeof separators];
        CDictionary dictionary;
        ASSERT_EQ(1, dictionary.LoadFile(dir.Write("d.txt", content).c_str()));
        ExpectChainIsStrictlyAscending(dictionary);
    }
}

TEST(DictionaryLoader, EveryShortLineOfSeparatorsGivesOneEntryOrNone)
{
    // All lines of up to six characters over colon, bar, space and a letter.
    const char alphabet[] = {':', '|', ' ', 'a'};
    std::vector<std::string> lines = {""};
    for (std::size_t begin = 0, length = 1; length <= 6; ++length) {
        // The lines from begin to end are those of the previous length, and each is extended by
        // the four characters. The end is fixed beforehand because the vector grows in the loop.
        // From the empty line up to length six this gives 1 + 4 + 16 + 64 + 256 + 1024 + 4096 =
        // 5461 lines.
        const std::size_t end = lines.size();
        for (std::size_t i = begin; i < end; ++i) {
            for (char c : alphabet)
                lines.push_back(lines[i] + c);
        }
        begin = end;
    }
    for (const std::string& line : lines) {
        SCOPED_TRACE("\"" + line + "\"");
        // A writable copy just large enough for the line and its NUL, so that a step past the end
        // leaves the vector's elements and a sanitizer can see it.
        std::vector<char> buffer(line.begin(), line.end());
        buffer.push_back('\0');
        CDictionary dictionary;
        dictionary.ParseLine(buffer.data());
        const std::size_t colon = line.find(':');
        // A colon in first place gives no entry, but " :" does, with an empty headword.
        const bool hasHeadword = colon != std::string::npos && colon != 0;
        ASSERT_EQ(hasHeadword ? 1 : 0, dictionary.Count());
        if (hasHeadword) {
            dictionary.SelectEntry(0);
            char* first = dictionary.CopyTranslation(0);
            // Even with nothing after the colon there is one translation, which is empty and not
            // null.
            ASSERT_NE(nullptr, first);
            std::free(first);
        }
    }
}

// The loader parses the bytes where they lie in its block; the same file
// read piece by piece through the line buffer and handed to ParseLine, as
// the loader is defined, must give the same entries and the same progress.
// Random files over the bytes that matter (separators, spaces, carriage
// returns, line feeds, NUL, bytes above 0x7F), with lines around the
// buffer's limit and carriage return / line feed pairs across it.
TEST(DictionaryLoader, ParsingInPlaceMatchesParsingPieceByPiece)
{
    TempDir dir;
    std::mt19937 random(20270103);
    // The space is listed twice to come up twice as often. One character in three is a random
    // letter instead, from the expression below.
    const char alphabet[] = {':', '|', ' ', ' ', 'a', 'B', '\r', '\n', '\0', '\xe9'};
    for (int round = 0; round < 60; ++round) {
        std::string content;
        const int lines = 1 + static_cast<int>(random() % 40);
        for (int line = 0; line < lines; ++line) {
            // Most lines short; some just below, at or above the 8191 bytes
            // of a piece, ending in CR LF or LF or neither.
            // Long lines hold no line feed, so that they stay long, and no
            // NUL, so that their ends are parsed.
            std::size_t length = random() % 24;
            const bool isLong = random() % 3 == 0;
            // Those that end right at the limit matter most: 8190 bytes
            // and CR LF fill a piece exactly.
            const std::size_t atTheLimit[] = {8189, 8190, 8191, 8192};
            // The sum adds up to two whole pieces, so the limit is also met further on in a line:
            // 8190 + 2 * 8191 = 24572 bytes and CR LF fill three pieces.
            if (isLong)
                length = (random() % 2 ? atTheLimit[random() % 4] : 8185 + random() % 14) + (random() % 3) * 8191;
            std::string text;
            for (std::size_t i = 0; i < length; ++i) {
                char c = random() % 3 ? alphabet[random() % sizeof alphabet] : static_cast<char>('a' + random() % 26);
                if (isLong && (c == '\n' || c == '\0'))
                    c = 'n';
                text += c;
            }
            if (random() % 5 == 0)
                text.insert(std::min<std::size_t>(text.size(), random() % 30), "word : x | y");
            const int end = static_cast<int>(random() % 3);
            // One text in three gets no line end and runs on into the next, which gives further
            // lengths and leaves some files without a closing line feed.
            content += text + (end == 0 ? "\r\n" : end == 1 ? "\n" : "");
        }
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(content.size()) + " bytes");
        const std::string path = dir.Write("random.txt", content);

        CDictionary byPieces;
        std::vector<int> pieceReports;
        {
            CTextReader reader;
            ASSERT_TRUE(reader.Open(path.c_str()));
            const long long size = reader.Size();
            long long consumed = 0;
            long long lastReported = 0;
            char line[8192];
            std::size_t length;
            while ((length = reader.ReadPiece(line, sizeof line)) > 0) {
                // A piece counts its line feed, and CR LF arrives as a single one, so the added 1
                // is exact for CR LF lines and one too many for plain ones. An empty file gives no
                // piece, so there is no division by its size of zero.
                consumed += static_cast<long long>(length) + 1;
                const long long percent = consumed * 100 / size;
                // A multiple of five that several pieces share is told once; one that is jumped
                // over is left out.
                if (percent % 5 == 0 && percent != lastReported) {
                    lastReported = percent;
                    pieceReports.push_back(static_cast<int>(percent));
                }
                byPieces.ParseLine(line);
            }
        }
        int loaded = 0;
        const std::vector<int> inPlaceReports = LoadAndRecord(path, &loaded);
        ASSERT_EQ(1, loaded);
        // LoadAndRecord's dictionary is gone once it returns, so the file is loaded a second time
        // for its entries.
        CDictionary inPlace;
        ASSERT_EQ(1, inPlace.LoadFile(path.c_str()));
        EXPECT_EQ(pieceReports, inPlaceReports);
        ASSERT_EQ(EntriesOf(byPieces), EntriesOf(inPlace));
    }
}

} // namespace
