#include "dictzip_source.h"

#include "gzip_source.h"
#include "import_error.h"

#include <algorithm>
#include <cstring>
#include <libdeflate.h>
#include <new>
#include <zlib.h>

namespace {

unsigned Little16(const unsigned char* bytes)
{
    return bytes[0] | static_cast<unsigned>(bytes[1]) << 8;
}

std::uint32_t Little32(const unsigned char* bytes)
{
    return Little16(bytes) | static_cast<std::uint32_t>(Little16(bytes + 2)) << 16;
}

// A final, fixed-Huffman block holding only its end code: what turns a
// flushed chunk into a complete deflate stream.
const unsigned char kEmptyFinalBlock[2] = {0x03, 0x00};

// dictzip closes the stream with a final block after the last chunk,
// outside the table: the last chunk is read up to the trailer, which leaves
// room for that block.
const std::uint64_t kMaxLastChunk = 0xFFFF + 64;

const std::size_t kTrailerSize = 8;

} // namespace

std::unique_ptr<CDictzipSource> CDictzipSource::Open(const std::string& path)
{
    std::unique_ptr<CDictzipSource> source(new CDictzipSource(path));
    if (!source->ReadHeader())
        return nullptr;
    source->m_decompressor = libdeflate_alloc_decompressor();
    if (!source->m_decompressor)
        throw std::bad_alloc();
    source->m_input = std::make_unique_for_overwrite<unsigned char[]>(kMaxLastChunk + sizeof kEmptyFinalBlock);
    source->m_chunk = std::make_unique_for_overwrite<char[]>(source->m_chunkSize);
    return source;
}

CDictzipSource::CDictzipSource(const std::string& path) : m_file(path)
{
}

CDictzipSource::~CDictzipSource()
{
    if (m_decompressor)
        libdeflate_free_decompressor(m_decompressor);
}

bool CDictzipSource::ReadHeader()
{
    // zlib parses the header, its flags, name, comment and header checksum
    // included, and stops before the first block.
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return false;
    std::vector<unsigned char> extra(65535);
    gz_header header{};
    header.extra = extra.data();
    header.extra_max = static_cast<uInt>(extra.size());
    inflateGetHeader(&stream, &header);
    std::vector<unsigned char> input(1 << 16);
    std::uint64_t fileRead = 0;
    int status = Z_OK;
    while (header.done == 0 && (status == Z_OK || status == Z_BUF_ERROR)) {
        if (stream.avail_in == 0) {
            const std::size_t n = m_file.ReadAt(fileRead, reinterpret_cast<char*>(input.data()), input.size());
            if (n == 0)
                break;
            fileRead += n;
            stream.next_in = input.data();
            stream.avail_in = static_cast<uInt>(n);
        }
        unsigned char none;
        stream.next_out = &none;
        stream.avail_out = 0;
        status = inflate(&stream, Z_BLOCK);
    }
    const std::uint64_t headerSize = stream.total_in;
    const bool whole = header.done == 1 && header.extra != Z_NULL;
    inflateEnd(&stream);
    if (!whole || header.extra_len > extra.size())
        return false;

    // Subfields: two id bytes, a length, the data. dictzip's "RA": version
    // 1, chunk size, chunk count, then each chunk's compressed size.
    std::vector<std::uint64_t> sizes;
    for (std::size_t at = 0; at + 4 <= header.extra_len;) {
        const std::size_t length = Little16(&extra[at + 2]);
        if (at + 4 + length > header.extra_len)
            return false;
        const unsigned char* field = &extra[at + 4];
        if (extra[at] == 'R' && extra[at + 1] == 'A' && length >= 6 && Little16(field) == 1) {
            m_chunkSize = Little16(field + 2);
            const std::size_t count = Little16(field + 4);
            if (length < 6 + 2 * count)
                return false;
            sizes.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                sizes[i] = Little16(field + 6 + 2 * i);
        }
        at += 4 + length;
    }
    if (m_chunkSize == 0 || sizes.empty() || m_file.Size() < headerSize + kTrailerSize)
        return false;
    m_starts.push_back(headerSize);
    for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
        m_starts.push_back(m_starts.back() + sizes[i]);
    const std::uint64_t trailer = m_file.Size() - kTrailerSize;
    if (m_starts.back() > trailer || trailer - m_starts.back() > kMaxLastChunk)
        return false;
    m_starts.push_back(trailer);
    return true;
}

bool CDictzipSource::InflateChunk(std::size_t index, char* out, std::size_t& length)
{
    const bool last = index + 2 == m_starts.size();
    const std::size_t size = static_cast<std::size_t>(m_starts[index + 1] - m_starts[index]);
    if (m_file.ReadAt(m_starts[index], reinterpret_cast<char*>(m_input.get()), size) != size)
        return false;
    std::memcpy(m_input.get() + size, kEmptyFinalBlock, sizeof kEmptyFinalBlock);
    std::size_t used = 0;
    if (libdeflate_deflate_decompress_ex(m_decompressor, m_input.get(), size + sizeof kEmptyFinalBlock, out,
                                         m_chunkSize, &used, &length) != LIBDEFLATE_SUCCESS)
        return false;
    // Every chunk but the last fills its size and ends exactly at the added
    // block; the last ends with its own final block exactly at the trailer.
    if (last ? used != size : used != size + sizeof kEmptyFinalBlock || length != m_chunkSize)
        return false;
    if (m_inOrder && index == m_next) {
        m_crc = libdeflate_crc32(m_crc, out, length);
        m_total += static_cast<std::uint32_t>(length);
    }
    return true;
}

void CDictzipSource::FallBack()
{
    m_fallback = std::make_unique<CGzipSource>(m_file.Path());
    if (!m_inOrder) {
        m_fallback->JumpTo(m_position);
        return;
    }
    // What the chunks gave must be the start of what zlib inflates: a table
    // whose chunks end inside the stream's blocks can inflate, chunk by
    // chunk, to other bytes than the stream holds.
    std::uint32_t crc = 0;
    char buffer[1 << 16];
    std::uint64_t left = m_position;
    while (left > 0) {
        const std::size_t n =
            m_fallback->Read(buffer, static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof buffer)));
        if (n == 0)
            break;
        crc = libdeflate_crc32(crc, buffer, n);
        left -= n;
    }
    if (left != 0 || crc != m_crc)
        throw CImportError(m_file.Path(), "damaged compressed data (its chunk table does not match its data)");
}

void CDictzipSource::CheckTrailer()
{
    if (!m_inOrder || m_trailerChecked)
        return;
    m_trailerChecked = true;
    unsigned char trailer[kTrailerSize];
    if (m_file.ReadAt(m_starts.back(), reinterpret_cast<char*>(trailer), sizeof trailer) != sizeof trailer ||
        Little32(trailer) != m_crc || Little32(trailer + 4) != m_total)
        throw CImportError(m_file.Path(), "damaged compressed data (its checksum or length does not match)");
}

std::size_t CDictzipSource::Read(char* buffer, std::size_t size)
{
    if (m_fallback)
        return m_fallback->Read(buffer, size);
    std::size_t given = 0;
    const std::size_t chunks = m_starts.size() - 1;
    while (given < size) {
        if (m_chunkGiven < m_chunkLength) {
            const std::size_t n = std::min(size - given, m_chunkLength - m_chunkGiven);
            std::memcpy(buffer + given, m_chunk.get() + m_chunkGiven, n);
            m_chunkGiven += n;
            given += n;
            continue;
        }
        if (m_next == chunks) {
            CheckTrailer();
            break;
        }
        // Straight into the caller's buffer when a whole chunk fits.
        const bool direct = size - given >= m_chunkSize;
        std::size_t length = 0;
        if (!InflateChunk(m_next, direct ? buffer + given : m_chunk.get(), length)) {
            m_position += given;
            FallBack();
            return given + m_fallback->Read(buffer + given, size - given);
        }
        ++m_next;
        if (direct) {
            given += length;
        } else {
            m_chunkLength = length;
            m_chunkGiven = 0;
        }
    }
    m_position += given;
    return given;
}

std::uint64_t CDictzipSource::JumpTo(std::uint64_t position)
{
    if (m_fallback)
        return m_fallback->JumpTo(position);
    if (position <= m_position)
        return m_position;
    // Within the chunk at hand, or on to the start of the one that holds
    // the position (the last, for a position past the end).
    const std::uint64_t ahead = position - m_position;
    if (ahead <= m_chunkLength - m_chunkGiven) {
        m_chunkGiven += static_cast<std::size_t>(ahead);
        m_position = position;
        return m_position;
    }
    const std::size_t chunks = m_starts.size() - 1;
    const std::size_t target = static_cast<std::size_t>(std::min<std::uint64_t>(position / m_chunkSize, chunks - 1));
    if (target < m_next) {
        // The rest of the chunk at hand and nothing more.
        m_position += m_chunkLength - m_chunkGiven;
        m_chunkGiven = m_chunkLength;
        return m_position;
    }
    m_inOrder = m_inOrder && target == m_next;
    m_next = target;
    m_chunkLength = m_chunkGiven = 0;
    m_position = static_cast<std::uint64_t>(target) * m_chunkSize;
    return m_position;
}

void CDictzipSource::Finish(std::uint64_t reach)
{
    if (m_fallback) {
        m_fallback->Finish(reach);
        return;
    }
    const std::size_t chunks = m_starts.size() - 1;
    if (static_cast<std::uint64_t>(chunks - 1) * m_chunkSize > reach + kDataSlack)
        throw CImportError(m_file.Path(), "holds more data than its index reaches (" + std::to_string(chunks) +
                                              " chunks of " + std::to_string(m_chunkSize) +
                                              " bytes, where the last entry ends at " + std::to_string(reach) + ")");
    // The rest is read only where it completes the checksum.
    if (!m_inOrder)
        return;
    char discarded[1 << 16];
    while (Read(discarded, sizeof discarded) > 0) {
    }
}

double CDictzipSource::Consumed() const
{
    if (m_fallback)
        return m_fallback->Consumed();
    return std::min(1.0, static_cast<double>(m_starts[m_next]) / static_cast<double>(m_file.Size()));
}
