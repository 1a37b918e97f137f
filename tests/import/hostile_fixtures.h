#pragma once

// What the tests of sources and requests built to break the importer share
// (hostile_*_test.cpp): rows of sources and outcomes, and the fixture that
// imports one and checks that a failure says one line and leaves nothing
// behind.

#include "config_file.h"
#include "import_error.h"
#include "import_fixtures.h"
#include "importer.h"
#include "write/interrupt_cleanup.h"

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using Lines = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The whole of one direction as the window lists it.
inline Lines Direction(const LoadedPair& pair, int direction)
{
    return pair.directions[direction];
}

// Lines of "wordNNNNN<TAB>translationNNNNN", |count| of them, more than the
// 64 KiB a source is first looked at through.
inline std::string ManyTabSeparatedLines(int count, const char* end = "\n")
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "word%05d\ttranslation%05d", i, i);
        text += line;
        text += end;
    }
    return text;
}

// A row of a table: a source the test writes into a folder, returning the
// path to import.
struct SourceCase
{
    const char* name;
    std::function<std::string(TempDir&)> write;
};

// A row with its outcome: the exit status and parts of what is said, the
// error line or, on success, the report.
struct OutcomeCase
{
    const char* name;
    std::function<std::string(TempDir&)> write;
    int status;
    std::vector<std::string> message;
};

class HostileSources : public ::testing::Test
{
protected:
    // Imports |test|'s source into a folder of its own and checks the
    // outcome; after a failure, also that nothing was left behind. Returns
    // the pair written, if any.
    static LoadedPair Check(const OutcomeCase& test)
    {
        TempDir folder;
        const RunResult run = RunImportCommand({"--out", folder.PathOf("out"), test.write(folder)});
        EXPECT_EQ(run.status, test.status) << run.err;
        const std::string& said = test.status == 0 ? run.out : run.err;
        for (const std::string& part : test.message)
            EXPECT_NE(said.find(part), std::string::npos) << said;
        if (test.status == 0)
            return LoadPair(folder.PathOf("out/dict.cfg"));
        ExpectOneErrorLine(run);
        EXPECT_FALSE(std::filesystem::exists(folder.PathOf("out")));
        return {};
    }

    // One line on standard error, starting with the program's name.
    static void ExpectOneErrorLine(const RunResult& run)
    {
        EXPECT_EQ(run.out, "");
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.err.rfind("vordana-import: ", 0), 0u) << run.err;
    }

    TempDir dir;
};
