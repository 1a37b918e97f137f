#pragma once

#include "byte_source.h"
#include "file_access.h"

#include <memory>
#include <vector>

struct libdeflate_decompressor;
class CGzipSource;

// A dictzip file read chunk by chunk with libdeflate.
//
// dictzip writes one gzip member whose deflate stream is fully flushed
// after every chunk (up to 64 KB of data), and lists the chunks' compressed
// sizes in the header's "RA" extra field. A full flush leaves the stream
// byte-aligned with an empty history, so each chunk, closed by an empty
// final block, is a complete deflate stream of its own: a jump goes straight
// to the chunk that holds its target, and libdeflate inflates such whole
// buffers two to three times as fast as zlib's streaming inflate.
//
// Anything that does not fit (a chunk that is no complete stream, one that
// inflates to another size, bytes after the trailer) hands the file over to
// zlib from the start, which names the fault exactly or reads what the
// table described wrongly.
class CDictzipSource : public CByteSource
{
public:
    // The file at |path| when it is dictzip with a chunk table that fits
    // it; null otherwise.
    static std::unique_ptr<CDictzipSource> Open(const std::string& path);
    ~CDictzipSource() override;
    CDictzipSource(const CDictzipSource&) = delete;
    CDictzipSource& operator=(const CDictzipSource&) = delete;

    std::uint64_t JumpTo(std::uint64_t position) override;
    std::size_t Read(char* buffer, std::size_t size) override;
    void Finish(std::uint64_t reach) override;
    double Consumed() const override;

private:
    explicit CDictzipSource(const std::string& path);
    // Reads the gzip header through zlib and the chunk table from its extra
    // field; false when they do not describe this file.
    bool ReadHeader();
    // Inflates chunk |index| into |out| (room for m_chunkSize bytes) and
    // returns its length; false when it does not inflate as the table says.
    bool InflateChunk(std::size_t index, char* out, std::size_t& length);
    // Hands over to zlib at the current position.
    void FallBack();
    // Checks the trailer once every chunk was inflated in order.
    void CheckTrailer();

    CInputFile m_file;
    libdeflate_decompressor* m_decompressor = nullptr;
    std::size_t m_chunkSize = 0;
    // Where each chunk starts in the file, and one more entry where the
    // trailer starts.
    std::vector<std::uint64_t> m_starts;
    std::unique_ptr<unsigned char[]> m_input;
    // The chunk inflated last when it did not go straight to the caller.
    std::unique_ptr<char[]> m_chunk;
    std::size_t m_chunkLength = 0;
    std::size_t m_chunkGiven = 0;
    // The next chunk to inflate, and the position of the next byte out.
    std::size_t m_next = 0;
    std::uint64_t m_position = 0;
    // Whether every chunk so far was inflated in order, so that the
    // checksum of the whole can be checked.
    bool m_inOrder = true;
    std::uint32_t m_crc = 0;
    std::uint32_t m_total = 0; // modulo 2^32, as the trailer has it
    bool m_trailerChecked = false;
    std::unique_ptr<CGzipSource> m_fallback;
};
