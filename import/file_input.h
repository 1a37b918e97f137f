#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <zlib.h>

class CDictzipChunks;

// Reading source files. Every failure throws CImportError naming the file.

// True when |path| names an existing regular file (or a link to one).
bool IsRegularFile(const std::string& path);

// The whole file at |path|.
std::string ReadWholeFile(const std::string& path);

// The whole file at |path|, decompressed when its name ends in ".gz" or
// ".dz" (gzip, of which dictzip is a kind).
std::string ReadMaybeCompressed(const std::string& path);

// A file read front to back in pieces, decompressed on the way when it is
// gzip or dictzip. The readers visit entries in the order of their offsets,
// so a dictzip file's chunk table serves only to inflate chunk by chunk with
// the faster inflater (see CDictzipChunks); any other gzip file, and a
// dictzip file the chunks do not fit, goes through zlib.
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
    std::size_t ReadChunks(char* buffer, std::size_t size);
    std::size_t Inflate(char* buffer, std::size_t size);
    // Starts over with zlib and skips what the chunks already gave.
    void FallBackToZlib();
    void StartZlib();

    std::string m_path;
    std::FILE* m_file = nullptr;
    bool m_compressed;
    bool m_ended = false;
    long long m_fileSize = 0;
    long long m_fileRead = 0;
    bool m_zlibStarted = false;
    z_stream m_stream{};
    char m_input[1 << 16];
    std::unique_ptr<CDictzipChunks> m_chunks;
    // An inflated chunk that did not fit the caller's buffer, and how much
    // of it is handed out.
    std::unique_ptr<char[]> m_chunk;
    std::size_t m_chunkLength = 0;
    std::size_t m_chunkGiven = 0;
    // Decompressed bytes handed out so far.
    unsigned long long m_delivered = 0;
};
