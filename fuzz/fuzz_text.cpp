// The input as a text dictionary, which its first lines make Ding or
// tab-separated (or neither), imported whole and the pair it makes checked.

#include "fuzz_import_support.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = FuzzWriteInput("text.txt", data, size);
    FuzzImport({path}, false);
    return 0;
}
