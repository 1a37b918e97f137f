#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The data of a dictionary file, decompressed where it is compressed, read
// front to back with jumps forward. Readers ask for entries in the order of
// their offsets, so what lies between entries is skipped, not kept: the
// memory an import needs is bounded by its longest entry, not by the file.
class CByteSource
{
public:
    virtual ~CByteSource() = default;

    // Moves forward to a position at or before |position|, never back, and
    // returns it. Bytes jumped over are not read where the data allows
    // (a plain file, dictzip chunks); a plain gzip stream inflates them.
    virtual std::uint64_t JumpTo(std::uint64_t position) = 0;

    // Up to |size| bytes from the current position into |buffer|; 0 only at
    // the end of the data. Throws CImportError for damaged or truncated
    // data.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;

    // After the last entry, whose data ends at |reach|: checks what is left
    // (a compressed stream's length and checksum, where every byte was
    // read). Compressed data that goes on for more than kDataSlack bytes
    // past |reach| is refused: nothing could ever reach it, and inflating it
    // is how a small file takes hours and gigabytes.
    virtual void Finish(std::uint64_t reach) = 0;

    // The share of the file passed so far, from 0 to 1.
    virtual double Consumed() const = 0;
};

// What compressed data may hold past the last byte an index reaches.
inline constexpr std::uint64_t kDataSlack = 64 * 1024;

// The data file at |path|: as it is, or inflated when |compressed| (gzip;
// dictzip's chunk table, where it serves, lets jumps skip whole chunks).
std::unique_ptr<CByteSource> OpenByteSource(const std::string& path, bool compressed);

// The whole of a gzip file, inflated; refused when it inflates to more than
// |limit| bytes, which |what| names ("the idxfilesize of its .ifo file").
std::string InflateWholeFile(const std::string& path, std::uint64_t limit, const std::string& what);
