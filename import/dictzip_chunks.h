#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

struct libdeflate_decompressor;

// The chunks of a dictzip file, inflated one by one with libdeflate.
//
// dictzip writes one gzip member whose deflate stream is fully flushed
// after every chunk (up to 64 KB of data), and lists the chunks' compressed
// sizes in the header's "RA" extra field. A full flush leaves the stream
// byte-aligned with an empty history, so each chunk, closed by an empty
// final block, is a complete deflate stream of its own. libdeflate inflates
// such whole buffers two to three times as fast as zlib's streaming inflate,
// which matters because a large dictionary inflates to some 100 MB.
//
// Anything unexpected (no chunk table, a chunk that is not a complete
// stream, a short file, a wrong checksum) is reported as Failed without a
// reason: the caller then reads the file again with zlib, which names the
// fault exactly.
class CDictzipChunks
{
public:
    enum class Result { Chunk, End, Failed };

    CDictzipChunks();
    ~CDictzipChunks();
    CDictzipChunks(const CDictzipChunks&) = delete;
    CDictzipChunks& operator=(const CDictzipChunks&) = delete;

    // Reads the gzip header from the start of |file|, of |fileSize| bytes.
    // False when the file is not dictzip with a usable chunk table; the
    // file's position is then unspecified.
    bool Open(std::FILE* file, long long fileSize);

    // The most a chunk inflates to.
    std::size_t ChunkSize() const { return m_chunkSize; }

    // Inflates the next chunk into |out|, which has room for ChunkSize()
    // bytes, and sets |length|. At the end, reads and checks the trailer
    // (checksum and size) and returns End. |fileRead| grows by the
    // compressed bytes read.
    Result Next(char* out, std::size_t& length, long long& fileRead);

private:
    std::FILE* m_file = nullptr;
    libdeflate_decompressor* m_decompressor = nullptr;
    std::vector<std::uint16_t> m_sizes;
    std::size_t m_next = 0;
    long long m_lastSize = 0;
    std::size_t m_chunkSize = 0;
    std::uint32_t m_crc = 0;
    std::uint32_t m_total = 0; // modulo 2^32, as the trailer has it
    // One chunk's compressed bytes and the closing empty block.
    std::unique_ptr<unsigned char[]> m_input;
};
