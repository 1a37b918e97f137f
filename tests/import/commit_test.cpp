// A pair imported again with --force from another source was replaced by
// renaming its files into place one after another: a kill between two
// renames (SIGKILL, as the OOM killer or a power cut would end it) left the
// folder with one direction of each import. Every step of the commit is
// tried here: the process is ended there, and both configurations must
// then name either the whole old pair or the whole new one.

#include "import_fixtures.h"
#include "importer.h"
#include "write/interrupt_cleanup.h"
#include "write/output_files.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <tuple>
#include <unistd.h>

namespace {

// What the window shows of a pair: its language names and both
// directions; nothing when it does not load.
using Shown = std::tuple<bool, std::string, std::string, std::vector<std::pair<std::string, std::vector<std::string>>>,
                         std::vector<std::pair<std::string, std::vector<std::string>>>>;

Shown ShownBy(const std::string& config)
{
    const LoadedPair pair = LoadPair(config);
    return {pair.loaded, pair.names[0], pair.names[1], pair.directions[0], pair.directions[1]};
}

// The signal a test sends at step g_endAt of a commit.
int g_endAt = -1;
int g_signal = SIGKILL;

void EndAtStep(int step)
{
    if (step == g_endAt)
        ::kill(::getpid(), g_signal);
}

class Commit : public ::testing::Test
{
protected:
    // Imports |source| with --force into the default folder of the pair
    // "pair" under |dataHome|.
    static void Import(const std::string& source, const std::string& dataHome)
    {
        CImportRequest request;
        request.sources = {source};
        request.name = "pair";
        request.dataHome = dataHome;
        request.force = true;
        RunImport(request);
    }

    // Every file under the data home, and what the files dict.cfg names
    // are called, for a check that nothing else is left.
    std::vector<std::string> Expected() const
    {
        std::vector<std::string> files = {"vordana", "vordana/pair", "vordana/pair.cfg", "vordana/pair/dict.cfg"};
        for (const auto& entry : std::filesystem::directory_iterator(dir.PathOf("data/vordana/pair")))
            if (entry.path().filename().string().starts_with("lang"))
                files.push_back("vordana/pair/" + entry.path().filename().string());
        std::sort(files.begin(), files.end());
        return files;
    }

    void SetUp() override
    {
        oldSource = dir.Write("eng-fra.tsv", "dog\tchien\ncat\tchat\nbird\toiseau\n");
        newSource = dir.Write("eng-deu.tsv", "dog\tHund\ncat\tKatze\nhouse\tHaus\n");
        Import(newSource, reference.PathOf("data"));
        newPair = ShownBy(reference.PathOf("data/vordana/pair/dict.cfg"));
        ASSERT_TRUE(std::get<0>(newPair));
    }

    TempDir dir;
    TempDir reference;
    std::string oldSource;
    std::string newSource;
    Shown newPair;
};

TEST_F(Commit, AKillAtAnyStepLeavesTheWholeOldPairOrTheWholeNewOne)
{
    const std::string data = dir.PathOf("data");
    Import(oldSource, data);
    const Shown oldPair = ShownBy(dir.PathOf("data/vordana/pair/dict.cfg"));
    ASSERT_TRUE(std::get<0>(oldPair));
    ASSERT_NE(oldPair, newPair);
    int steps = 0;
    for (int step = 0;; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const ChildOutcome child = RunInChild([&] {
            g_endAt = step;
            g_signal = SIGKILL;
            SetCommitStepHook(EndAtStep);
            Import(newSource, data);
            return RunResult{0, "", ""};
        });
        for (const char* config : {"data/vordana/pair/dict.cfg", "data/vordana/pair.cfg"}) {
            SCOPED_TRACE(config);
            const Shown shown = ShownBy(dir.PathOf(config));
            EXPECT_TRUE(shown == oldPair || shown == newPair) << "a pair mixed from both imports, or none";
        }
        if (child.signal == 0) {
            // The commit ran to its end: no step is left to end it at.
            EXPECT_EQ(ShownBy(dir.PathOf("data/vordana/pair/dict.cfg")), newPair);
            steps = step;
            break;
        }
        ASSERT_EQ(child.signal, SIGKILL);
        // The next import finds what the killed one left and removes it.
        Import(oldSource, data);
        EXPECT_EQ(ShownBy(dir.PathOf("data/vordana/pair/dict.cfg")), oldPair);
        EXPECT_EQ(FilesUnder(data), Expected());
        EXPECT_EQ(FilesUnder(data).size(), 6u);
    }
    // Renames and syncs of three files, the removal of the old ones.
    EXPECT_GE(steps, 8);
    EXPECT_EQ(FilesUnder(data), Expected());
    EXPECT_EQ(FilesUnder(data).size(), 6u);
}

// Ctrl-C and the like are held while the commit runs: the commit ends, and
// the new pair is whole.
TEST_F(Commit, AnInterruptAtAnyStepLetsTheCommitEnd)
{
    const std::string data = dir.PathOf("data");
    Import(oldSource, data);
    for (int step = 0;; ++step) {
        SCOPED_TRACE("interrupted at step " + std::to_string(step));
        const ChildOutcome child = RunInChild([&] {
            RemoveOutputOnSignals();
            g_endAt = step;
            g_signal = SIGTERM;
            SetCommitStepHook(EndAtStep);
            Import(newSource, data);
            return RunResult{0, "", ""};
        });
        EXPECT_EQ(ShownBy(dir.PathOf("data/vordana/pair/dict.cfg")), newPair);
        EXPECT_EQ(ShownBy(dir.PathOf("data/vordana/pair.cfg")), newPair);
        EXPECT_EQ(FilesUnder(data), Expected());
        if (child.signal == 0)
            break;
        EXPECT_EQ(child.signal, SIGTERM);
        Import(oldSource, data);
    }
}

// A signal that came between the making of a temporary file or a folder
// and its registration for the handler left it behind, and with it the
// folder it was in. Each file and folder an import makes is tried here.
void EndAtMade(int made)
{
    if (made == g_endAt)
        ::kill(::getpid(), SIGTERM);
}

TEST_F(Commit, ASignalAsAFileOrFolderIsMadeLeavesNothingBehind)
{
    int made = 0;
    for (;; ++made) {
        SCOPED_TRACE("signalled as thing " + std::to_string(made) + " was made");
        const std::string data = dir.PathOf("data" + std::to_string(made));
        const ChildOutcome child = RunInChild([&] {
            RemoveOutputOnSignals();
            g_endAt = made;
            SetMadeHook(EndAtMade);
            Import(newSource, data);
            return RunResult{0, "", ""};
        });
        if (child.signal == 0)
            break;
        EXPECT_EQ(child.signal, SIGTERM);
        EXPECT_EQ(FilesUnder(data), std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(data));
    }
    // Three folders and four temporaries: the direction files and the two
    // configurations.
    EXPECT_GE(made, 7);
}

} // namespace
