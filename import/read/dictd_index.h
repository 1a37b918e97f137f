#pragma once

#include "file_access.h"
#include "large_memory.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One line of a dictd index, small so that sorting a million of them is
// quick. The key itself is read again from the file in the few cases it is
// needed.
struct CDictdIndexLine
{
    std::uint64_t offset;
    std::uint32_t length;
    // Where the line starts in the file; the top bit marks a 00-database
    // key.
    std::uint32_t start;

    bool Bookkeeping() const { return (start & kBookkeeping) != 0; }
    std::uint32_t Start() const { return start & ~kBookkeeping; }

    static constexpr std::uint32_t kBookkeeping = 0x80000000u;
};

// A dictd index, NAME.index: one line per key, the key, the entry's offset
// and length in base 64, and optionally the key's original spelling,
// separated by tabs. The text is read whole, parsed into line records and
// let go; the file stays open for the keys read again.
class CDictdIndex
{
public:
    // Reads and parses the index; throws CImportError naming the line of a
    // line that is no index line.
    explicit CDictdIndex(const std::string& path);

    const std::string& Path() const { return m_file.Path(); }

    std::vector<CDictdIndexLine, CLargeAllocator<CDictdIndexLine>> lines;
    // The database says its entries are UTF-8 (a 00-database-utf8 key).
    bool utf8 = false;
    // At least one key is not bookkeeping.
    bool anyEntry = false;
    // The end of the entry that ends last.
    std::uint64_t reach = 0;
    // The entry of the 00-database-short key, when there is one (length 0
    // when not): the database's title.
    CDictdIndexLine titleLine{0, 0, 0};

    // The key of |line| and its original spelling from a fourth column
    // (empty when there is none), read again from the file.
    void Key(const CDictdIndexLine& line, std::string& key, std::string& original) const;

    // The number of |line|'s line in the file, counted again.
    std::uint64_t LineNumber(const CDictdIndexLine& line) const;

private:
    void ParseLine(std::string_view line, std::uint64_t start, std::size_t number);

    CInputFile m_file;
};

// Whether |key| is bookkeeping: "00-database-short", "00databaseutf8".
bool IsDatabaseKey(std::string_view key);

// What a bookkeeping key names: "short" for "00databaseshort" and
// "00-database-short" alike.
std::string_view DatabaseField(std::string_view key);
