#include "dictionary.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace {

long long AddressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    statm >> pages;
    return pages * 4096;
}

// Caps the address space a little above what the process uses now, then
// loads |path|.
void LoadUnderLimit(const std::string& path)
{
    CDictionary dictionary;
    const rlim_t limit = static_cast<rlim_t>(AddressSpaceInUse()) + 16 * 1024 * 1024;
    const rlimit cap = {limit, limit};
    setrlimit(RLIMIT_AS, &cap);
    dictionary.LoadFile(path.c_str());
}

TEST(OutOfMemoryDeathTest, LoadingUnderAMemoryLimitEndsWithTheMessage)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit would leave";
    // The store holds about a byte for each byte of these lines, so a file
    // of twice the limit's headroom cannot fit under it.
    std::string line = "w:";
    for (int i = 0; i < 2000; ++i)
        line += "x|";
    line += "\n";
    std::string content;
    for (int i = 0; i < 8000; ++i)
        content += line;
    TempDir dir;
    const std::string path = dir.Write("big.txt", content);

    EXPECT_EXIT(LoadUnderLimit(path), testing::ExitedWithCode(1), "^Insufficient memory!\n$");
}

} // namespace
