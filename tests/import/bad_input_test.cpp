// Sources that cannot be imported and requests that make no sense: each
// ends with its exit status and one line naming the file and the fault, and
// leaves no output behind.

#include "import_fixtures.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the import command on broken sources and impossible requests, then checks its report and
// what is left on disk. In the large table each row has a function that builds the fault in a
// fresh folder and returns the arguments, and one loop puts all rows through the same checks. Many
// rows first write a sound dictionary and then overwrite one of its files, so the order of those
// writes matters. The two later tests use the fixture's own folder, because they need an output
// folder that exists before the import.
std::vector<DictdEntry> ThreeEntries()
{
    return {{{"cat"}, "cat\nKatze\n"}, {{"dog"}, "dog\nHund\n"}, {{"house"}, "house\nHaus\n"}};
}

// The source is built by a function and not stored ready-made, since the folder it goes into is
// only created when the loop reaches the row.
struct BadCase
{
    const char* name;
    // Writes the source into the folder and returns the arguments.
    std::function<std::vector<std::string>(TempDir&)> prepare;
    // 1 in the rows where a source cannot be imported, 2 in those where the arguments themselves
    // are wrong.
    int status;
    // Parts of the one error line.
    std::vector<std::string> message;
};

// Keeps the first half, rounded down. For a gzip file this always cuts off the trailer with its
// checksum and length.
std::string Truncated(const std::string& text)
{
    return text.substr(0, text.size() / 2);
}

class BadInput : public ::testing::Test
{
protected:
    TempDir dir;
};

TEST_F(BadInput, FailsWithStatusAndOneLineAndLeavesNothing)
{
    const BadCase cases[] = {
        {"truncated .dz",
         [](TempDir& d) {
             const std::string index = WriteDictd(d, "t", ThreeEntries(), true, 8);
             d.Write("t.dict.dz", Truncated(ReadFile(d.PathOf("t.dict.dz"))));
             return std::vector<std::string>{index};
         },
         1,
         {"t.dict.dz: ", "truncated"}},
        {"damaged .dz",
         [](TempDir& d) {
             const std::string index = WriteDictd(d, "t", ThreeEntries(), true, 8);
             std::string data = ReadFile(d.PathOf("t.dict.dz"));
             // A gzip file ends in four bytes of CRC and four of length, so the sixth byte from
             // the end is the third of the CRC. The compressed data stays intact, and only
             // comparing the checksum can reveal the damage.
             data[data.size() - 6] ^= 0x55; // the checksum
             d.Write("t.dict.dz", data);
             return std::vector<std::string>{index};
         },
         1,
         {"t.dict.dz: ", "damaged compressed data"}},
        {"index offset past the end",
         [](TempDir& d) {
             WriteDictd(d, "t", ThreeEntries(), false);
             d.Write("t.index", "cat\tA\tL\ndog\tL\tK\nzebra\tBAA\tK\n");
             return std::vector<std::string>{d.PathOf("t.index")};
         },
         1,
         {"t.index:3: ", "\"zebra\" points past the end of", "t.dict"}},
        {"empty index",
         [](TempDir& d) {
             WriteDictd(d, "t", ThreeEntries(), false);
             d.Write("t.index", "");
             return std::vector<std::string>{d.PathOf("t.index")};
         },
         1,
         {"t.index: ", "empty index"}},
        {"index line without offsets",
         [](TempDir& d) {
             WriteDictd(d, "t", ThreeEntries(), false);
             // The first line is well formed, so the error has to carry the number of the second.
             d.Write("t.index", "cat\tA\tL\njust a word\n");
             return std::vector<std::string>{d.PathOf("t.index")};
         },
         1,
         {"t.index:2: ", "not an index line"}},
        {"index without data",
         [](TempDir& d) {
             d.Write("t.index", "cat\tA\tL\n");
             return std::vector<std::string>{d.PathOf("t.index")};
         },
         1,
         {"t.index: ", "without its data file"}},
        {"unknown format",
         [](TempDir& d) { return std::vector<std::string>{d.Write("notes.txt", "just some words\nnothing more\n")}; },
         1,
         {"notes.txt: ", "not a dictionary of any known kind"}},
        {"binary file",
         [](TempDir& d) {
             // The length is given because the text holds NUL bytes, which would otherwise end it
             // after "ELF". The literal is split because E is a hex digit and would be read as
             // part of the \x7f escape.
             return std::vector<std::string>{d.Write("a.bin", std::string("\x7f"
                                                                          "ELF\0\t\0",
                                                                          7))};
         },
         1,
         {"a.bin: ", "not a dictionary of any known kind"}},
        {"missing file",
         [](TempDir& d) { return std::vector<std::string>{d.PathOf("nothing-here.tsv")}; },
         1,
         {"nothing-here.tsv: ", "no such file"}},
        {"bad UTF-8 in a StarDict source",
         [](TempDir& d) {
             // \xC3 opens a two-byte UTF-8 sequence, and the article ends before the second byte.
             return std::vector<std::string>{WriteStarDict(d, "s", "x", "m", {{"dog", "Hund \xC3"}})};
         },
         1,
         {"s.dict: ", "bad UTF-8"}},
        {"bad UTF-8 in a text file marked as UTF-8",
         [](TempDir& d) {
             // The first three bytes are the UTF-8 byte order mark. They stand in a literal of
             // their own, or the following "a" would be taken into the \xBF escape. \xFF can occur
             // nowhere in UTF-8.
             return std::vector<std::string>{d.Write("g.tsv", "\xEF\xBB\xBF"
                                                              "a\tb\nc\td\xFF\n")};
         },
         1,
         {"g.tsv:2: ", "bad UTF-8"}},
        {"bad UTF-8 in a UTF-8 dictd database",
         [](TempDir& d) {
             // The 00databaseutf8 entry declares the encoding; \xFC is ü in Latin-1 but invalid
             // here. The message must also name the headword, since a data file has no useful line
             // number.
             return std::vector<std::string>{WriteDictd(d, "u", {{{"00databaseutf8"}, "x\n"}, {{"dog"}, "dog\nH\xFCnd\n"}}, false)};
         },
         1,
         {"u.dict: ", "bad UTF-8", "\"dog\""}},
        {"truncated StarDict index",
         [](TempDir& d) {
             const std::string ifo = WriteStarDict(d, "s", "x", "m", {{"dog", "Hund"}});
             // Six bytes: the word, its terminating NUL and only two of the eight bytes that
             // offset and size take.
             d.Write("s.idx", std::string("dog\0\0\0", 6));
             return std::vector<std::string>{ifo};
         },
         1,
         {"s.idx: ", "truncated index"}},
        {"StarDict offset past the end",
         [](TempDir& d) {
             const std::string ifo = WriteStarDict(d, "s", "x", "m", {{"dog", "Hund"}});
             // The index still describes the four bytes of "Hund", but only two are left.
             d.Write("s.dict", "Hu");
             return std::vector<std::string>{ifo};
         },
         1,
         {"s.idx: ", "\"dog\" points past the end of"}},
        {"StarDict offset far past the end",
         [](TempDir& d) {
             const std::string ifo = WriteStarDict(d, "s", "x", "m", {{"dog", "Hund"}});
             std::string idx = std::string("dog") + '\0';
             // Offset plus size is 0x100FFFFEF, which no longer fits in 32 bits.
             PutBig32(idx, 0xFFFFFFF0);
             PutBig32(idx, 0xFFFFFF);
             d.Write("s.idx", idx);
             return std::vector<std::string>{ifo};
         },
         1,
         {"s.idx: ", "\"dog\" points past the end of"}},
        {"StarDict offset and size beyond 64 bits",
         [](TempDir& d) {
             std::string ifo = ReadFile(WriteStarDict(d, "s", "x", "m", {{"dog", "Hund"}}));
             ifo += "idxoffsetbits=64\n";
             // With a 64-bit offset the entry takes 4 + 8 + 4 = 16 bytes instead of 12, and the
             // .ifo must agree or the size would be wrong as well. If the fixture ever writes
             // another size, find fails and replace throws.
             ifo.replace(ifo.find("idxfilesize=12"), 14, "idxfilesize=16");
             std::string idx = std::string("dog") + '\0';
             // The first two values form the offset 0xFFFFFFFFFFFFFFFE, high half first. Adding
             // the size 0xFFFF wraps a 64-bit sum round to 0xFFFD.
             PutBig32(idx, 0xFFFFFFFF);
             PutBig32(idx, 0xFFFFFFFE);
             PutBig32(idx, 0xFFFF);
             d.Write("s.idx", idx);
             return std::vector<std::string>{d.Write("s.ifo", ifo)};
         },
         1,
         {"s.idx: ", "\"dog\" points past the end of"}},
        {"no source", [](TempDir&) { return std::vector<std::string>{}; }, 2, {"no source given", "--help"}},
        {"three sources",
         [](TempDir& d) {
             const std::string tsv = d.Write("g.tsv", "a\tb\n");
             return std::vector<std::string>{tsv, tsv, tsv};
         },
         2,
         {"too many sources"}},
        {"unknown option",
         [](TempDir&) {
             return std::vector<std::string>{"--fast", "x"};
         },
         2,
         {"unknown option --fast"}},
        {"option without its value",
         [](TempDir&) {
             return std::vector<std::string>{"x", "--name"};
         },
         2,
         {"--name needs a value"}},
        {"two-way source with another",
         [](TempDir& d) {
             const std::string ding = d.Write("de-en", "Haus :: house\n");
             return std::vector<std::string>{ding, d.Write("g.tsv", "a\tb\n")};
         },
         2,
         {"two-way source", "de-en"}},
        {"name that is no folder name",
         [](TempDir& d) {
             // The name is refused even though --out already says where the output goes.
             return std::vector<std::string>{"--name", "a/b", d.Write("g.tsv", "a\tb\n")};
         },
         2,
         {"\"a/b\" cannot be a folder name"}},
    };
    for (const BadCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new folder for each row, so that no row sees the files or output of another.
        TempDir folder;
        std::vector<std::string> arguments = test.prepare(folder);
        // Put in front, not appended: in the row that ends in "--name", a following "--out" could
        // be taken for the missing value.
        arguments.insert(arguments.begin(), {"--out", folder.PathOf("out")});
        const RunResult run = RunImportCommand(arguments);
        EXPECT_EQ(run.status, test.status);
        EXPECT_EQ(run.out, "");
        // Must come before the next check: for an empty text size() - 1 wraps to npos, which is
        // also what find returns, and the two would compare equal.
        ASSERT_FALSE(run.err.empty());
        // The first line feed is the last character, hence exactly one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.err.rfind("vordana-import: ", 0), 0u) << run.err;
        for (const std::string& part : test.message)
            EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder.PathOf("out")));
    }
}

TEST_F(BadInput, ExistingOutputIsKeptWithoutForceAndReplacedWithIt)
{
    const std::string source = dir.Write("g.tsv", "dog\tHund\n");
    const std::string out = dir.PathOf("out");
    // Each of the three files must be enough by itself to have the import refused.
    for (const char* existing : {"dict.cfg", "lang1to2.txt", "lang2to1.txt"}) {
        SCOPED_TRACE(existing);
        // The forced import of the previous round has left a full pair here.
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        dir.Write(std::string("out/") + existing, "keep me\n");
        const RunResult refused = RunImportCommand({"--out", out, source});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find(std::string("out/") + existing + ": already exists; use --force"), std::string::npos)
            << refused.err;
        EXPECT_EQ(FilesUnder(out), std::vector<std::string>{existing});
        EXPECT_EQ(ReadFile(dir.PathOf(std::string("out/") + existing)), "keep me\n");

        // Replaced: the folder holds dict.cfg and the files it names alone,
        // the direction files under fresh names where the old one took a
        // name of theirs.
        const RunResult forced = RunImportCommand({"--force", "--out", out, source});
        EXPECT_EQ(forced.status, 0) << forced.err;
        // An old file under either direction's name moves both directions to ".1", so the two
        // names stay alike. An old dict.cfg takes no direction's name, and the plain names are
        // used.
        const std::vector<std::string> fresh = {"dict.cfg", "lang1to2.1.txt", "lang2to1.1.txt"};
        const std::vector<std::string> first = {"dict.cfg", "lang1to2.txt", "lang2to1.txt"};
        EXPECT_EQ(FilesUnder(out), std::string(existing) == "dict.cfg" ? first : fresh);
        EXPECT_NE(ReadFile(dir.PathOf(std::string("out/") + existing)), "keep me\n");
        // Loading through dict.cfg shows that it names the files just written, whichever names
        // they got.
        EXPECT_EQ(LoadPair(dir.PathOf("out/dict.cfg")).Translations(0, "dog"), std::vector<std::string>{"Hund"});
    }
}

// The folder was there before the import, so cleaning up must not remove it or the foreign file,
// unlike in the table above, where the whole folder has to be gone.
TEST_F(BadInput, FailureInsideAnExistingFolderRemovesOnlyItsOwnFiles)
{
    std::filesystem::create_directories(dir.PathOf("out"));
    dir.Write("out/mine.txt", "x");
    const std::string index = WriteDictd(dir, "t", ThreeEntries(), true, 8);
    dir.Write("t.dict.dz", Truncated(ReadFile(dir.PathOf("t.dict.dz"))));
    const RunResult run = RunImportCommand({"--out", dir.PathOf("out"), index});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(FilesUnder(dir.PathOf("out")), std::vector<std::string>{"mine.txt"});
}

} // namespace
