// Sources built to make the importer run out of memory or time, or read
// what cannot be read twice: bounded by the entry, not the file; refused
// where compressed data goes on past what the index reaches; read once.

#include "hostile_fixtures.h"

namespace {

// Entries far into the data were reached by reading, and keeping, all the
// data before them; a small compressed file could so take gigabytes.
TEST_F(HostileSources, MemoryIsBoundedByTheEntryNotTheFile)
{
    const std::uint64_t gigabyte = std::uint64_t(1) << 30;
    const std::size_t chunk = 65535;
    const std::size_t zeroChunks = gigabyte / chunk + 1;
    const SourceCase cases[] = {
        {"plain .dict with its entry after a gigabyte of nothing",
         [&](TempDir& d) {
             const std::string index = d.Write("sparse.index", "dog\t" + Base64Number(gigabyte) + "\tJ\n");
             d.Write("sparse.dict", "");
             if (::truncate(d.PathOf("sparse.dict").c_str(), static_cast<off_t>(gigabyte)) != 0)
                 throw std::runtime_error("truncate");
             const int file = ::open(d.PathOf("sparse.dict").c_str(), O_WRONLY | O_APPEND);
             if (file < 0 || ::write(file, "dog\nHund\n", 9) != 9 || ::close(file) != 0)
                 throw std::runtime_error("append");
             return index;
         }},
        {"dictzip with its entry after a gigabyte of zeros",
         [&](TempDir& d) {
             d.Write("zeros.dict.dz", ZeroChunksBetween("", zeroChunks, "dog\nHund\n", chunk));
             return d.Write("zeros.index", "dog\t" + Base64Number(zeroChunks * chunk) + "\tJ\n");
         }},
    };
    // What a child that imports nothing holds: the test process itself.
    const ChildOutcome idle = RunInChild([] { return RunResult{0, "", ""}; });
    for (const SourceCase& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        const std::string source = test.write(folder);
        const ChildOutcome child = RunInChild([&] {
            return RunImportCommand({"--out", folder.PathOf("out"), source});
        });
        ASSERT_EQ(child.status, 0) << child.run.err;
        EXPECT_LT(child.peakKilobytes - idle.peakKilobytes, 64 * 1024);
        EXPECT_EQ(LoadPair(folder.PathOf("out/dict.cfg")).Translations(0, "dog"), std::vector<std::string>{"Hund"});
    }
}

// Compressed data that goes on far past what its index reaches, and an
// index that inflates past the size its .ifo gives, are refused before
// they are inflated to their end: a few megabytes must not take hours and
// gigabytes.
TEST_F(HostileSources, CompressedDataBeyondWhatTheIndexReachesIsRefused)
{
    const std::size_t chunk = 65535;
    const std::size_t gigabyteOfChunks = (std::size_t(1) << 30) / chunk;
    const auto padded = [&](std::string text) {
        text.resize(chunk, ' ');
        return text;
    };
    const OutcomeCase cases[] = {
        {"StarDict definitions in gzip without a chunk table",
         [&](TempDir& d) {
             const std::string ifo = WriteStarDict(d, "s", "x", "m", {{"dog", "Hund"}});
             std::filesystem::remove(d.PathOf("s.dict"));
             d.Write("s.dict.dz", ZeroChunksBetween(padded("Hund"), gigabyteOfChunks, "", chunk, false));
             return ifo;
         },
         1,
         {"s.dict.dz: ", "holds more data than its index reaches"}},
        {"dictd data in dictzip chunks",
         [&](TempDir& d) {
             d.Write("t.dict.dz", ZeroChunksBetween(padded("dog\nHund\n"), gigabyteOfChunks, "", chunk));
             return d.Write("t.index", "dog\tA\tJ\n");
         },
         1,
         {"t.dict.dz: ", "holds more data than its index reaches"}},
        {"StarDict index in gzip past its idxfilesize",
         [&](TempDir& d) {
             const std::string ifo = WriteStarDict(d, "s", "x", "m", {{"dog", "Hund"}});
             const std::string idx = ReadFile(d.PathOf("s.idx"));
             std::filesystem::remove(d.PathOf("s.idx"));
             d.Write("s.idx.gz", ZeroChunksBetween("", 1024, idx, chunk, false));
             return ifo;
         },
         1,
         {"s.idx.gz: ", "inflates to more than 12 bytes"}},
    };
    for (const OutcomeCase& test : cases) {
        SCOPED_TRACE(test.name);
        Check(test);
    }
}

// A dictzip file whose chunk table cuts its deflate stream inside a block:
// each chunk inflated on its own came out as other bytes than the stream
// holds ("dog" as "dof"), exit 0. Found by fuzz_dictzip.
TEST_F(HostileSources, AChunkTableThatDoesNotMatchItsDataIsRefused)
{
    // One gzip member of "cat\nKatze\ndog\nHund\nh" whose table claims
    // chunks of 13 bytes, compressed 13, 0, 0 and the rest.
    const unsigned char lying[] = {
        0x1f, 0x8b, 0x08, 0x04, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0x12, 0x00, 0x52, 0x41, 0x0e,
        0x00, 0x01, 0x00, 0x0d, 0x00, 0x04, 0x00, 0x0d, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff,
        0x4b, 0x4e, 0x2c, 0xe1, 0xf2, 0x4e, 0x2c, 0xa9, 0x4a, 0xe5, 0x4a, 0xc9, 0x4f, 0xe7, 0xf2,
        0x28, 0xcd, 0x4b, 0xe1, 0xca, 0x00, 0x00, 0x04, 0x9f, 0xbc, 0xb7, 0x14, 0x00, 0x00, 0x00};
    const OutcomeCase test = {"dictd data in a dictzip file whose chunks end inside its blocks",
                              [&](TempDir& d) {
                                  d.Write("t.dict.dz", std::string(std::begin(lying), std::end(lying)));
                                  return d.Write("t.index", "cat\tA\tK\ndog\tK\tJ\n");
                              },
                              1,
                              {"t.dict.dz: ", "damaged compressed data (its chunk table does not match its data)"}};
    Check(test);
}

// A source that is no regular file was opened twice, once to recognise it
// and once to read it: a pipe lost what the first look took, and a FIFO
// waited for a second writer for ever.
TEST_F(HostileSources, SourcesThatAreNotRegularFilesAreReadOnce)
{
    ::signal(SIGPIPE, SIG_IGN);
    const std::string text = ManyTabSeparatedLines(10000);
    struct Case
    {
        const char* name;
        // Makes the source and starts writing |text| into it; returns its
        // path.
        std::function<std::string(TempDir&, std::thread&)> start;
    };
    const Case cases[] = {
        {"a pipe, as /dev/stdin or <(cat file) give",
         [&](TempDir&, std::thread& writer) {
             int ends[2];
             if (::pipe(ends) != 0)
                 throw std::runtime_error("pipe");
             writer = std::thread([&text, ends] {
                 for (std::size_t done = 0; done < text.size();) {
                     const ssize_t n = ::write(ends[1], text.data() + done, text.size() - done);
                     if (n <= 0)
                         break;
                     done += static_cast<std::size_t>(n);
                 }
                 ::close(ends[1]);
             });
             return "/proc/self/fd/" + std::to_string(ends[0]);
         }},
        {"a FIFO",
         [&](TempDir& d, std::thread& writer) {
             const std::string path = d.PathOf("fifo.tsv");
             if (::mkfifo(path.c_str(), 0600) != 0)
                 throw std::runtime_error("mkfifo");
             writer = std::thread([&text, path] {
                 const int fifo = ::open(path.c_str(), O_WRONLY);
                 for (std::size_t done = 0; fifo >= 0 && done < text.size();) {
                     const ssize_t n = ::write(fifo, text.data() + done, text.size() - done);
                     if (n <= 0)
                         break;
                     done += static_cast<std::size_t>(n);
                 }
                 ::close(fifo);
             });
             return path;
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        const ChildOutcome child = RunInChild(
            [&] {
                std::thread writer;
                const std::string source = test.start(folder, writer);
                const RunResult run = RunImportCommand({"--out", folder.PathOf("out"), "--name", "piped", source});
                writer.join();
                return run;
            },
            30);
        ASSERT_EQ(child.signal, 0) << "ended by a signal, as when waiting for ever";
        ASSERT_EQ(child.status, 0) << child.run.err;
        const LoadedPair pair = LoadPair(folder.PathOf("out/dict.cfg"));
        EXPECT_EQ(pair.directions[0].size(), 10000u);
        EXPECT_EQ(pair.Translations(0, "word00000"), std::vector<std::string>{"translation00000"});
        EXPECT_EQ(pair.Translations(0, "word09999"), std::vector<std::string>{"translation09999"});
    }
}

// Parsers looked for a closing character from each opening one to the end
// of the text: a text full of openers took time growing with its square;
// so did the merge's work on one headword of many entries, or one entry of
// many notes. Each case takes a few seconds at most, under the sanitizers
// half a minute; the quadratic work took many minutes.
TEST_F(HostileSources, TimeGrowsInProportionToTheInput)
{
    const std::size_t size = 4 << 20;
    const SourceCase cases[] = {
        {"HTML full of & without ;",
         [&](TempDir& d) {
             return WriteStarDict(d, "s", "x", "h", {{"dog", "Hund " + std::string(2 * size, '&')}});
         }},
        {"dictd headword line full of < without >",
         [&](TempDir& d) {
             std::string line = "dog";
             while (line.size() < size)
                 line += " <";
             return WriteDictd(d, "t", {{{"dog"}, line + "\nHund\n"}}, false);
         }},
        {"dictd translation full of [ and < without their ends",
         [&](TempDir& d) {
             return WriteDictd(d, "t", {{{"dog"}, "dog\nHund " + std::string(size, '[') + "\n"}}, false);
         }},
        {"Ding word full of { without }",
         [&](TempDir& d) {
             return d.Write("de-en", "dog :: Hund " + std::string(size, '{') + "\n");
         }},
        {"one headword of many entries, its family of long lines",
         [&](TempDir& d) {
             // Which entry comes first is weighed against the lines of the
             // headwords built on this one; each was read whole.
             std::string text;
             for (int i = 0; i < 20000; ++i)
                 text += "a\tx" + std::to_string(i) + "\n";
             for (int i = 10; i < 74; ++i) {
                 text += "ab" + std::to_string(i) + "\t";
                 for (int j = 0; j < 65536; ++j)
                     text += " y";
                 text += "\n";
             }
             return d.Write("glossary.tsv", text);
         }},
        {"dictd index without a line feed",
         [&](TempDir& d) {
             WriteDictd(d, "t", {{{"dog"}, "dog\nHund\n"}}, false);
             return d.Write("t.index", std::string(4 * size, 'x'));
         }},
        {"one headword of a million entries",
         [&](TempDir& d) {
             // Each entry's block was looked for among those written before.
             std::string text;
             for (int i = 0; i < 1000000; ++i)
                 text += "a\tx" + std::to_string(i) + "\n";
             return d.Write("glossary.tsv", text);
         }},
        {"one headword's family of long digit runs",
         [&](TempDir& d) {
             // Where no letter is, every byte may start a word, and each
             // entry's first translation was compared at each of them.
             std::string text;
             for (int i = 0; i < 200000; ++i)
                 text += "1\t" + std::string(200, '1') + std::to_string(i) + "\n";
             for (int i = 10; i < 74; ++i)
                 text += "1" + std::to_string(i) + "\t" + std::string(300, '1') + "\n";
             return d.Write("glossary.tsv", text);
         }},
        {"many entries of a headword that the other direction has one long entry for",
         [&](TempDir& d) {
             // Each entry looked for the headword in every line of the other
             // direction's entry of its translation.
             // (A single letter is no evidence, so the words have two.)
             std::string forward = "hh\tuu\n";
             std::string backward;
             for (int i = 0; i < 50000; ++i) {
                 forward += "hh\ttt\n";
                 backward += "tt\t" + std::string(200, 'z') + std::to_string(i) + "\n";
             }
             return d.Write("h-t.tsv", forward) + "\n" + d.Write("t-h.tsv", backward);
         }},
        {"many headwords whose entries the other direction has one long entry for",
         [&](TempDir& d) {
             std::string forward;
             std::string backward;
             for (int i = 0; i < 20000; ++i)
                 forward += "h" + std::to_string(i) + "\tu" + std::to_string(i) + "\nh" + std::to_string(i) + "\ttt\n";
             for (int i = 0; i < 50000; ++i)
                 backward += "tt\t" + std::string(200, 'z') + std::to_string(i) + "\n";
             return d.Write("h-t.tsv", forward) + "\n" + d.Write("t-h.tsv", backward);
         }},
        {"WikDict entry of many glosses",
         [&](TempDir& d) {
             // Each gloss, and each note below, was looked for among those
             // before it.
             std::string body = "casa <n>\ntalo\n";
             for (int i = 0; i < 200000; ++i)
                 body += "gloss number " + std::to_string(i) + "\n";
             return WriteDictd(d, "freedict-ita-fin",
                               {{{"00databaseshort"}, "italiano-suomi FreeDict+WikDict dictionary ver. 2022.11.18\n"},
                                {{"casa"}, body}},
                               false);
         }},
        {"FreeDict entry of many notes",
         [&](TempDir& d) {
             std::string body = "casa\ntalo\n";
             for (int i = 0; i < 200000; ++i)
                 body += "         Note: note " + std::to_string(i) + "\n";
             return WriteDictd(d, "freedict-ita-fin", {{{"casa"}, body}}, false);
         }},
        {"JMdict entry of many notes",
         [&](TempDir& d) {
             std::string body = "いぬ\n1. dog\n";
             for (int i = 0; i < 200000; ++i)
                 body += " (note " + std::to_string(i) + ")\n";
             return WriteDictd(
                 d, "freedict-jpn-eng",
                 {{{"00databaseshort"}, "Japanese-English FreeDict Dictionary ver. 0.1\n"}, {{"いぬ"}, body}}, false);
         }},
        {"dictd entry of many keys with labels",
         [&](TempDir& d) {
             std::vector<std::string> keys = {"casa"};
             for (int i = 0; i < 100000; ++i)
                 keys.push_back("(label " + std::to_string(i) + ") key" + std::to_string(i));
             return WriteDictd(d, "freedict-ita-fin", {{keys, "casa\ntalo\n"}}, false);
         }},
    };
    for (const SourceCase& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir folder;
        // A row may give two sources, one a line.
        std::vector<std::string> arguments = {"--out", folder.PathOf("out")};
        const std::string sources = test.write(folder);
        for (std::size_t start = 0; start <= sources.size();) {
            const std::size_t end = std::min(sources.find('\n', start), sources.size());
            arguments.push_back(sources.substr(start, end - start));
            start = end + 1;
        }
        const ChildOutcome child = RunInChild([&] { return RunImportCommand(arguments); }, 60);
        EXPECT_EQ(child.signal, 0) << "ended by a signal: out of processor time";
        EXPECT_NE(child.status, -1);
    }
}

} // namespace
