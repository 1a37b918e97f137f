// A dictionary larger than the store can name (4 GiB of nodes and texts) is
// refused like a file that cannot be read, not taken for running out of
// memory. The tests bound the store at a few MiB instead of writing 4 GiB.

#include "dict_pair.h"
#include "dictionary.h"
#include "packed_arena.h"

#include "captured_output.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every store bounded at |slots| slots while it lives: chunks below 4 MiB
// take one slot each, so four hold 3.75 MiB.
class BoundedStore
{
public:
    explicit BoundedStore(std::size_t slots) { CPackedArena::LimitSlotsForTesting(slots); }
    ~BoundedStore() { CPackedArena::LimitSlotsForTesting(0); }
};

// |lines| lines of about 8,000 bytes, as in a file of 4 GiB made of 537,000.
std::string LongLines(int lines)
{
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "word" + std::to_string(i) + " : " + std::string(7990, 'x') + "\n";
    return text;
}

TEST(StoreBound, AFileBeyondTheBoundIsRefusedAndLeavesTheStoreEmpty)
{
    TempDir dir;
    const BoundedStore bound(4);
    const std::string large = dir.Write("large.txt", LongLines(1500));
    CDictionary dictionary;
    CapturedOutput output;
    EXPECT_EQ(0, dictionary.LoadFile(large.c_str()));
    EXPECT_EQ("Can not open for reading file: " + large, output.Finish());
    EXPECT_EQ(0, dictionary.Count());
    EXPECT_EQ(nullptr, dictionary.EntryAt(0));

    // Within the bound the same lines load.
    const std::string small = dir.Write("small.txt", LongLines(300));
    CDictionary fits;
    EXPECT_EQ(1, fits.LoadFile(small.c_str()));
    EXPECT_EQ(300, fits.Count());
}

TEST(StoreBound, APairWithSuchAFileFailsToLoad)
{
    WorkingFolder dir;
    const BoundedStore bound(4);
    dir.Write("large.txt", LongLines(1500));
    dir.Write("small.txt", "dog : caine\n");
    for (const char* config :
         {"lang1to2 = large.txt\nlang2to1 = small.txt\n", "lang1to2 = small.txt\nlang2to1 = large.txt\n"}) {
        SCOPED_TRACE(config);
        const std::string path = dir.Write("dict.cfg", std::string(config));
        CDictPair pair;
        CapturedOutput output;
        EXPECT_EQ(0, pair.Load(path.c_str()));
        EXPECT_NE(std::string::npos, output.Finish().find("Can not open for reading file: large.txt"));
    }
}

// The bound itself, without the seam: blocks of 1 GiB, which take 257 slots
// each, fit three times into the 1024 slots, and the fourth is refused
// without ending the program. Nothing is written to them, so they take no
// memory.
TEST(StoreBound, TheArenaRefusesBlocksPastFourGibibytes)
{
    CPackedArena arena;
    const std::size_t gibibyte = std::size_t{1} << 30;
    ArenaRef refs[3] = {};
    for (ArenaRef& ref : refs) {
        ASSERT_NE(nullptr, arena.Allocate(gibibyte, &ref));
        EXPECT_FALSE(arena.Full());
    }
    EXPECT_NE(refs[0], refs[1]);
    ArenaRef refused = 0;
    EXPECT_EQ(nullptr, arena.Allocate(gibibyte, &refused));
    EXPECT_TRUE(arena.Full());
    // Small blocks still fit in the room the last chunk has left.
    ArenaRef small = 0;
    EXPECT_NE(nullptr, arena.Allocate(16, &small));
    arena.Release();
    EXPECT_FALSE(arena.Full());
    EXPECT_NE(nullptr, arena.Allocate(gibibyte, &refused));
}

} // namespace
