// The input as a dictd database: a flags byte, then the index up to the
// first 0xFF byte and the data after it (all of it the index when there is
// none). Flags: bit 0 imports with --full; bit 1 names the data .dict.dz, so
// that it is read as gzip or dictzip. Imported whole and the pair checked.

#include "fuzz_import_support.h"
#include "fuzz_support.h"

#include <cstdio>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSetUpOnce();
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    ++data;
    --size;
    const void* mark = std::memchr(data, 0xFF, size);
    const std::size_t indexSize = mark ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(mark) - data) : size;
    const std::size_t dataStart = mark ? indexSize + 1 : size;
    const bool compressed = (flags & 2) != 0;
    std::remove(FuzzPath(compressed ? "t.dict" : "t.dict.dz").c_str());
    FuzzWriteFile(FuzzPath("t.index"), data, indexSize);
    FuzzWriteFile(FuzzPath(compressed ? "t.dict.dz" : "t.dict"), data + dataStart, size - dataStart);
    FuzzImport({FuzzPath("t.index")}, (flags & 1) != 0);
    return 0;
}
