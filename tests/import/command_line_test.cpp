// The command line's own behaviour: help and version on standard output,
// progress only on a terminal, updating in place.

#include "command_line.h"
#include "import_fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, HelpAndVersionGoToStandardOutput)
{
    const std::pair<const char*, const char*> cases[] = {
        {"--help", "Usage: vordana-import [--out DIR]"},
        {"-h", "Usage: vordana-import [--out DIR]"},
        {"--version", "vordana-import "},
    };
    for (const auto& [option, start] : cases) {
        const RunResult run = RunImportCommand({option});
        EXPECT_EQ(run.status, kExitSuccess) << option;
        EXPECT_EQ(run.out.rfind(start, 0), 0u) << run.out;
        EXPECT_EQ(run.err, "") << option;
    }
}

TEST(CommandLine, ProgressUpdatesInPlaceOnlyOnATerminal)
{
    TempDir dir;
    std::string lines;
    for (int i = 0; i < 20000; ++i)
        lines += "word" + std::to_string(i) + "\ttranslation" + std::to_string(i) + "\n";
    const std::string source = dir.Write("big.tsv", lines);
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal ? "terminal" : "not a terminal");
        CConsole console;
        console.errIsTerminal = terminal;
        const int status = RunCommandLine({"--force", "--out", dir.PathOf("out"), source}, console);
        ASSERT_EQ(status, kExitSuccess) << console.err;
        if (!terminal) {
            EXPECT_EQ(console.err, "");
            continue;
        }
        // Carriage returns rewrite one line, never a line feed; the last
        // write clears it before the report.
        EXPECT_EQ(console.err.find('\n'), std::string::npos);
        EXPECT_NE(console.err.find("\rReading ["), std::string::npos) << console.err;
        EXPECT_NE(console.err.find("] 100%"), std::string::npos) << console.err;
        EXPECT_EQ(console.err.substr(console.err.size() - 4), "\r\033[K");
        EXPECT_NE(console.out.find("Headwords written, lang1to2: 20000"), std::string::npos) << console.out;
    }
}

} // namespace
