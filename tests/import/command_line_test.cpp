// The command line's own behaviour: help and version on standard output,
// progress only on a terminal, updating in place.

#include "command_line.h"
#include "import_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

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

// The closing line gives a command that opens the pair; the shell must see
// the configuration's path as one word, whatever the folder is called.
TEST(CommandLine, TheOpeningCommandQuotesThePathForTheShell)
{
    TempDir dir;
    const std::string source = dir.Write("small.tsv", "dog\tHund\n");
    for (const std::string folder : {"plain", "it's here", "a b$c`d"}) {
        SCOPED_TRACE(folder);
        CConsole console;
        const std::string out = dir.PathOf(folder);
        ASSERT_EQ(RunCommandLine({"--out", out, source}, console), kExitSuccess) << console.err;
        const std::string prefix = "Open it with: vordana ";
        const std::size_t at = console.out.find(prefix);
        ASSERT_NE(at, std::string::npos) << console.out;
        const std::size_t end = console.out.find('\n', at);
        const std::string word = console.out.substr(at + prefix.size(), end - at - prefix.size());
        // The shell prints back what it took as the single argument.
        const std::string command = "printf '%s|' " + word;
        std::unique_ptr<FILE, int (*)(FILE*)> shell(popen(command.c_str(), "r"), pclose);
        ASSERT_TRUE(shell);
        char buffer[4096];
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, shell.get());
        EXPECT_EQ(std::string(buffer, got), out + "/dict.cfg|");
    }
}

} // namespace
