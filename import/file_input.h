#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <zlib.h>

// Reading source files. Every failure throws CImportError naming the file.

// True when |path| names an existing regular file (or a link to one).
bool IsRegularFile(const std::string& path);

// The whole file at |path|.
std::string ReadWholeFile(const std::string& path);

// The whole file at |path|, decompressed when its name ends in ".gz" or
// ".dz" (gzip, of which dictzip is a kind).
std::string ReadMaybeCompressed(const std::string& path);

// A file read front to back in pieces, decompressed on the way when it is
// gzip or dictzip. A dictzip file's random-access table is not needed: the
// readers visit entries in the order of their offsets.
class CSequentialReader
{
public:
    // Opens |path|; |compressed| says whether it is gzip.
    CSequentialReader(const std::string& path, bool compressed);
    ~CSequentialReader();
    CSequentialReader(const CSequentialReader&) = delete;
    CSequentialReader& operator=(const CSequentialReader&) = delete;

    // Up to |size| bytes into |buffer|; 0 only at the end of the data.
    // Throws on a read error, damaged or truncated compressed data.
    std::size_t Read(char* buffer, std::size_t size);

    // The share of the file consumed so far, from 0 to 1.
    double Consumed() const;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
    bool m_compressed;
    bool m_ended = false;
    long long m_fileSize = 0;
    long long m_fileRead = 0;
    z_stream m_stream{};
    char m_input[1 << 16];
};
