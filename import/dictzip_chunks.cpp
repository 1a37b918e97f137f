#include "dictzip_chunks.h"

#include <libdeflate.h>

namespace {

unsigned Little16(const unsigned char* bytes)
{
    return bytes[0] | static_cast<unsigned>(bytes[1]) << 8;
}

std::uint32_t Little32(const unsigned char* bytes)
{
    return Little16(bytes) | static_cast<std::uint32_t>(Little16(bytes + 2)) << 16;
}

bool ReadExactly(std::FILE* file, void* buffer, std::size_t size)
{
    return std::fread(buffer, 1, size, file) == size;
}

bool SkipZeroTerminated(std::FILE* file)
{
    for (;;) {
        const int c = std::getc(file);
        if (c == EOF)
            return false;
        if (c == 0)
            return true;
    }
}

// A final, fixed-Huffman block holding only its end code: what turns a
// flushed chunk into a complete deflate stream.
const unsigned char kEmptyFinalBlock[2] = {0x03, 0x00};

// Room for the last chunk with the stream's closing block after it.
const long long kMaxLastChunk = 0xFFFF + 64;

const unsigned char kFlagCrc = 0x02;
const unsigned char kFlagExtra = 0x04;
const unsigned char kFlagName = 0x08;
const unsigned char kFlagComment = 0x10;

} // namespace

CDictzipChunks::CDictzipChunks() = default;

CDictzipChunks::~CDictzipChunks()
{
    if (m_decompressor)
        libdeflate_free_decompressor(m_decompressor);
}

bool CDictzipChunks::Open(std::FILE* file, long long fileSize)
{
    m_file = file;
    unsigned char header[10];
    if (!ReadExactly(file, header, sizeof header) || header[0] != 0x1f || header[1] != 0x8b || header[2] != 8 ||
        !(header[3] & kFlagExtra))
        return false;
    unsigned char lengthBytes[2];
    if (!ReadExactly(file, lengthBytes, 2))
        return false;
    std::vector<unsigned char> extra(Little16(lengthBytes));
    if (!ReadExactly(file, extra.data(), extra.size()))
        return false;
    // Subfields: two id bytes, a length, the data. dictzip's "RA": version
    // 1, chunk size, chunk count, then each chunk's compressed size.
    for (std::size_t at = 0; at + 4 <= extra.size();) {
        const std::size_t length = Little16(&extra[at + 2]);
        if (at + 4 + length > extra.size())
            return false;
        const unsigned char* field = &extra[at + 4];
        if (extra[at] == 'R' && extra[at + 1] == 'A' && length >= 6 && Little16(field) == 1) {
            m_chunkSize = Little16(field + 2);
            const std::size_t count = Little16(field + 4);
            if (length < 6 + 2 * count)
                return false;
            m_sizes.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                m_sizes[i] = static_cast<std::uint16_t>(Little16(field + 6 + 2 * i));
        }
        at += 4 + length;
    }
    if (m_chunkSize == 0 || m_sizes.empty())
        return false;
    if (((header[3] & kFlagName) && !SkipZeroTerminated(file)) ||
        ((header[3] & kFlagComment) && !SkipZeroTerminated(file)) ||
        ((header[3] & kFlagCrc) && (!ReadExactly(file, lengthBytes, 2))))
        return false;
    // dictzip closes the stream with a final block after the last chunk,
    // outside the table: the last chunk is read up to the trailer.
    long long position = std::ftell(file);
    for (std::size_t i = 0; i + 1 < m_sizes.size(); ++i)
        position += m_sizes[i];
    m_lastSize = fileSize - 8 - position;
    if (position < 0 || m_lastSize < 0 || m_lastSize > kMaxLastChunk)
        return false;
    m_decompressor = libdeflate_alloc_decompressor();
    m_input = std::make_unique_for_overwrite<unsigned char[]>(kMaxLastChunk + sizeof kEmptyFinalBlock);
    return m_decompressor != nullptr;
}

CDictzipChunks::Result CDictzipChunks::Next(char* out, std::size_t& length, long long& fileRead)
{
    if (m_next == m_sizes.size()) {
        unsigned char trailer[8];
        if (!ReadExactly(m_file, trailer, sizeof trailer))
            return Result::Failed;
        fileRead += sizeof trailer;
        return Little32(trailer) == m_crc && Little32(trailer + 4) == m_total ? Result::End : Result::Failed;
    }
    const bool last = m_next + 1 == m_sizes.size();
    const std::size_t size = last ? static_cast<std::size_t>(m_lastSize) : m_sizes[m_next];
    ++m_next;
    if (!ReadExactly(m_file, m_input.get(), size))
        return Result::Failed;
    fileRead += static_cast<long long>(size);
    m_input[size] = kEmptyFinalBlock[0];
    m_input[size + 1] = kEmptyFinalBlock[1];
    std::size_t used = 0;
    if (libdeflate_deflate_decompress_ex(m_decompressor, m_input.get(), size + sizeof kEmptyFinalBlock, out,
                                         m_chunkSize, &used, &length) != LIBDEFLATE_SUCCESS)
        return Result::Failed;
    // Every chunk but the last fills its size and ends exactly at the added
    // block; the last ends with its own final block.
    if (last ? used > size : used != size + sizeof kEmptyFinalBlock || length != m_chunkSize)
        return Result::Failed;
    m_crc = libdeflate_crc32(m_crc, out, length);
    m_total += static_cast<std::uint32_t>(length);
    return Result::Chunk;
}
