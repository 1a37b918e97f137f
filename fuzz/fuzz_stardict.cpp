// The input as a StarDict dictionary:
//
//   flags      1 byte
//   lengths    of the .ifo lines, the .idx and the .syn: 2 bytes each, low
//              byte first (cut to what is there)
//   .ifo       lines after "StarDict's dict ifo file" and "version=2.4.2"
//   .idx, .syn
//   .dict      the rest
//
// Flags: bit 0 adds the wordcount, idxfilesize and synwordcount lines that
// match the files, so that mutations reach the definitions rather than end
// at a count; bit 1 writes the .syn file; bit 2 imports with --full.
// Imported whole and the pair checked.

#include "fuzz_import_support.h"
#include "fuzz_support.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::size_t TakeLength(const std::uint8_t*& data, std::size_t& size)
{
    std::size_t length = 0;
    for (int i = 0; i < 2 && size > 0; ++i, ++data, --size)
        length |= static_cast<std::size_t>(*data) << (8 * i);
    return length;
}

std::string TakePart(const std::uint8_t*& data, std::size_t& size, std::size_t length)
{
    length = std::min(length, size);
    std::string part(reinterpret_cast<const char*>(data), length);
    data += length;
    size -= length;
    return part;
}

// The records of a list file, as the reader counts them: a word ended by
// NUL, then |numbers| bytes; a record cut short counts too.
std::size_t Records(const std::string& list, std::size_t numbers)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < list.size(); ++count) {
        const std::size_t zero = list.find('\0', at);
        if (zero == std::string::npos)
            return count + 1;
        at = zero + 1 + numbers;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSetUpOnce();
    if (size == 0)
        return 0;
    const std::uint8_t flags = *data++;
    --size;
    const std::size_t ifoLength = TakeLength(data, size);
    const std::size_t idxLength = TakeLength(data, size);
    const std::size_t synLength = TakeLength(data, size);
    std::string ifo = "StarDict's dict ifo file\nversion=2.4.2\n" + TakePart(data, size, ifoLength);
    const std::string idx = TakePart(data, size, idxLength);
    const std::string syn = TakePart(data, size, synLength);
    const bool synonyms = (flags & 2) != 0;
    if (flags & 1) {
        const std::size_t numbers = ifo.find("idxoffsetbits=64") != std::string::npos ? 12 : 8;
        ifo += "\nwordcount=" + std::to_string(Records(idx, numbers)) + "\nidxfilesize=" + std::to_string(idx.size()) +
               "\n";
        if (synonyms)
            ifo += "synwordcount=" + std::to_string(Records(syn, 4)) + "\n";
    }
    FuzzWriteFile(FuzzPath("s.ifo"), reinterpret_cast<const std::uint8_t*>(ifo.data()), ifo.size());
    FuzzWriteFile(FuzzPath("s.idx"), reinterpret_cast<const std::uint8_t*>(idx.data()), idx.size());
    FuzzWriteFile(FuzzPath("s.dict"), data, size);
    if (synonyms)
        FuzzWriteFile(FuzzPath("s.syn"), reinterpret_cast<const std::uint8_t*>(syn.data()), syn.size());
    else
        std::remove(FuzzPath("s.syn").c_str());
    FuzzImport({FuzzPath("s.ifo")}, (flags & 4) != 0);
    return 0;
}
