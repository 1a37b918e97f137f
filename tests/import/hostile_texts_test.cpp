// Texts built to break the importer: NUL bytes, bad UTF-8, notes in odd
// places, entries that would be lost without a word. Each ends in exit 1
// with one line naming the file and the fault, or in the correct pair.

#include "hostile_fixtures.h"

namespace {

// A NUL byte inside a text was taken for its end: the text after it was
// lost and the store read past it, into the next entry.
TEST_F(HostileSources, NulBytesInsideTextsAreDroppedAndCounted)
{
    const std::string nul(1, '\0');
    std::string longLines;
    for (int i = 0; longLines.size() < (1 << 16); ++i)
        longLines += "filler" + std::to_string(i) + "\tf\n";
    struct Case
    {
        const char* name;
        std::function<std::string(TempDir&)> write;
        Lines lang1to2;
        std::size_t nulBytes;
    };
    const Case cases[] = {
        {"dictd body",
         [&](TempDir& d) {
             return WriteDictd(
                 d, "t", {{{"cat"}, "cat\nKat" + nul + "ze\n"}, {{"dog"}, "dog\nHund\n"}, {{"eel"}, "eel\nAal\n"}},
                 false);
         },
         {{"cat", {"Katze"}}, {"dog", {"Hund"}}, {"eel", {"Aal"}}},
         1},
        {"dictd index key",
         [&](TempDir& d) {
             return WriteDictd(d, "t", {{{"eat", "at" + nul + "e"}, "eat\nessen\n"}, {{"dog"}, "dog\nHund\n"}}, false);
         },
         {{"ate", {"essen"}}, {"dog", {"Hund"}}, {"eat", {"essen"}}},
         1},
        {"StarDict m field",
         [&](TempDir& d) {
             return WriteStarDict(d, "s", "x", "m", {{"cat", "Kat" + nul + "ze"}, {"dog", "Hund"}});
         },
         {{"cat", {"Katze"}}, {"dog", {"Hund"}}},
         1},
        {"tab-separated line past the first 64 KiB",
         [&](TempDir& d) { return d.Write("g.tsv", "zz1\tone\n" + longLines + "zz2\tt" + nul + "wo\nzz3\tthree\n"); },
         {},
         1},
        {"Ding line past the first 64 KiB",
         [&](TempDir& d) {
             std::string ding;
             for (int i = 0; ding.size() < (1 << 16); ++i)
                 ding += "f" + std::to_string(i) + " :: g\n";
             return d.Write("de-en", "zz1 :: one\n" + ding + "zz2 :: t" + nul + "wo\nzz3 :: three\n");
         },
         // Once in each direction.
         {},
         2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        const RunResult run = RunImportCommand({"--out", folder.PathOf("out"), test.write(folder)});
        ASSERT_EQ(run.status, 0) << run.err;
        const LoadedPair pair = LoadPair(folder.PathOf("out/dict.cfg"));
        ASSERT_TRUE(pair.loaded);
        if (!test.lang1to2.empty()) {
            EXPECT_EQ(Direction(pair, 0), test.lang1to2);
        } else {
            // Past the first 64 KiB: the text with the NUL comes out whole,
            // and so do the lines around it.
            EXPECT_EQ(pair.Translations(0, "zz1"), std::vector<std::string>{"one"});
            EXPECT_EQ(pair.Translations(0, "zz2"), std::vector<std::string>{"two"});
            EXPECT_EQ(pair.Translations(0, "zz3"), std::vector<std::string>{"three"});
        }
        EXPECT_NE(run.out.find("NUL bytes left out: " + std::to_string(test.nulBytes) + "\n"), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("Skipped entries: none"), std::string::npos) << run.out;
    }
}

// What the files say about each other was not checked, and what did not
// fit was dropped without a word: a count that does not match, a second
// gzip member, bytes after the compressed data, line ends of another
// system, words that clean to nothing.
TEST_F(HostileSources, NothingIsLostSilently)
{
    std::vector<StarDictEntry> thousand;
    for (int i = 0; i < 1000; ++i)
        thousand.push_back({"w" + std::to_string(1000 + i), "t" + std::to_string(i)});
    // With the headwords of lang1to2 when the import succeeds.
    const std::pair<OutcomeCase, std::size_t> cases[] = {
        {{"StarDict wordcount above the entries",
          [&](TempDir& d) {
              const std::string ifo = WriteStarDict(d, "s", "x", "m", thousand);
              std::string text = ReadFile(ifo);
              text.replace(text.find("wordcount=1000"), 14, "wordcount=2000");
              return d.Write("s.ifo", text);
          },
          1,
          {"s.idx: ", "lists 1000 entries where its .ifo file says 2000 (wordcount)"}},
         0},
        {{"StarDict idxfilesize above the index",
          [&](TempDir& d) {
              const std::string ifo = WriteStarDict(d, "s", "x", "m", thousand);
              std::string text = ReadFile(ifo);
              const std::size_t at = text.find("idxfilesize=") + 12;
              text.insert(at, "1");
              return d.Write("s.ifo", text);
          },
          1,
          {"s.idx: ", "(idxfilesize)"}},
         0},
        {{"StarDict index of two gzip members",
          [&](TempDir& d) {
              const std::string ifo = WriteStarDict(d, "s", "x", "m", thousand);
              const std::string idx = ReadFile(d.PathOf("s.idx"));
              const std::size_t half = idx.find('\0', idx.size() / 2) + 9;
              d.Write("s.idx.gz", Gzip(idx.substr(0, half)) + Gzip(idx.substr(half)));
              std::filesystem::remove(d.PathOf("s.idx"));
              return ifo;
          },
          0,
          {"Skipped entries: none"}},
         1000},
        {{"bytes after the dictzip data",
          [&](TempDir& d) {
              const std::string index = WriteDictd(d, "t", {{{"dog"}, "dog\nHund\n"}}, true);
              d.Write("t.dict.dz", ReadFile(d.PathOf("t.dict.dz")) + "trailing bytes");
              return index;
          },
          1,
          {"t.dict.dz: ", "14 bytes after the end of the compressed data"}},
         0},
        {{"tab-separated lines ending in carriage returns alone",
          [&](TempDir& d) { return d.Write("mac.tsv", ManyTabSeparatedLines(1000, "\r")); },
          0,
          {"Entries read from", ": 1000\n"}},
         1000},
        {{"Ding words that clean to nothing",
          [&](TempDir& d) { return d.Write("de-en", "Haus {n}; {pl} :: house; [Br.]\n"); },
          0,
          {"Ding words empty after cleaning left out: 2"}},
         1},
    };
    for (const auto& [test, headwords] : cases) {
        SCOPED_TRACE(test.name);
        const LoadedPair pair = Check(test);
        if (test.status == 0) {
            EXPECT_EQ(pair.directions[0].size(), headwords);
        }
    }
}

// UTF-8 was checked on a whole entry at once: an invalid key of a UTF-8
// database, and a bad text field beside a binary one, went into the output;
// a good text field beside a binary one was refused.
TEST_F(HostileSources, EachTextIsCheckedAsUtf8OnItsOwn)
{
    std::string sound;
    PutBig32(sound, 4);
    sound += std::string("\xFF\xFE\x00\x80", 4);
    const OutcomeCase cases[] = {
        {"an invalid key in a UTF-8 dictd database",
         [&](TempDir& d) {
             return WriteDictd(d, "u",
                               {{{"00databaseutf8"}, "x\n"},
                                {{"eat", "\xFF"
                                         "ate"},
                                 "eat\nessen\n"}},
                               false);
         },
         1,
         {"u.index:", "bad UTF-8 in the key of a UTF-8 database"}},
        {"bad UTF-8 in a text field beside a sound",
         [&](TempDir& d) {
             return WriteStarDict(d, "s", "x", "mW", {{"dog", "Hund \xC3" + std::string(1, '\0') + sound.substr(4)}});
         },
         1,
         {"s.dict: ", "bad UTF-8 in the entry \"dog\""}},
        {"good UTF-8 in a text field beside a sound",
         [&](TempDir& d) {
             return WriteStarDict(d, "s", "x", "", {{"dog", "mHund" + std::string(1, '\0') + "W" + sound}});
         },
         0,
         {"definition parts that are not text (pictures, sounds, resources) left out: 1"}},
    };
    for (const OutcomeCase& test : cases) {
        SCOPED_TRACE(test.name);
        const LoadedPair pair = Check(test);
        if (test.status == 0) {
            EXPECT_EQ(pair.Translations(0, "dog"), std::vector<std::string>{"Hund"});
        }
    }
}

// The WikDict and JMdict readers held on to the sense they were filling
// while they added a note or a reference after it; the list of senses then
// grew and moved, and the next gloss went to freed memory (found by the
// dictd fuzz target; AddressSanitizer: heap-use-after-free).
TEST_F(HostileSources, NotesAddedAfterASenseLeaveItWhereItIs)
{
    struct Case
    {
        const char* name;
        const char* title;
        const char* body;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"WikDict",
         "svenska-français FreeDict+WikDict dictionary ver. 2022.11.18\n",
         "ord <n>\n1. mot\n         Note: one\n         Note: two\n         Note: three\n         Note: four\n"
         "         Note: five\nword\n2. parole\nspeech\n",
         {"mot (n) (word; one; two; three; four; five)", "parole (speech)"}},
        {"JMdict",
         "Japanese-English FreeDict Dictionary ver. 0.1\n",
         "ord [ichi1]\n1. mot\n{see: a}\n{see: b}\n{see: c}\n{see: d}\n{see: e}\n(note)\n",
         {"mot"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        const std::string name = std::string(test.name) == "JMdict" ? "freedict-jpn-fra" : "freedict-swe-fra";
        const std::string index = WriteDictd(
            folder, name, {{{"00databaseshort"}, test.title}, {{"00databaseutf8"}, "\n"}, {{"ord"}, test.body}}, false);
        const RunResult run = RunImportCommand({"--out", folder.PathOf("out"), index});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(LoadPair(folder.PathOf("out/dict.cfg")).Translations(0, "ord"), test.lines);
    }
}

} // namespace
