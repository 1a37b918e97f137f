/*
 * Inflates a gzip file as a forward-only stream through one fixed input buffer. Read drives the
 * work: it has Fill top up the compressed bytes and NextMember carry on across member boundaries.
 * JumpTo and Finish are loops over Read that throw the data away, so all three advance the same
 * position and none can go back.
 */
#include "gzip_source.h"

#include "import_error.h"

#include <algorithm>
#include <cstring>

CGzipSource::CGzipSource(const std::string& path) : m_file(path)
{
    // 16 + MAX_WBITS: a gzip wrapper, whose extra field (dictzip's chunk
    // table) zlib skips, and whose checksum it verifies.
    if (inflateInit2(&m_stream, 16 + MAX_WBITS) != Z_OK)
        throw CImportError(path, "cannot start decompressing");
}

CGzipSource::~CGzipSource()
{
    inflateEnd(&m_stream);
}

bool CGzipSource::Fill()
{
    // The bytes zlib has not used yet move to the front to free the room behind them; source and
    // target may overlap, hence memmove.
    if (m_stream.avail_in > 0 && m_stream.next_in != reinterpret_cast<Bytef*>(m_input))
        std::memmove(m_input, m_stream.next_in, m_stream.avail_in);
    m_stream.next_in = reinterpret_cast<Bytef*>(m_input);
    const std::size_t n = m_file.ReadAt(m_fileRead, m_input + m_stream.avail_in, sizeof m_input - m_stream.avail_in);
    m_stream.avail_in += static_cast<uInt>(n);
    m_fileRead += n;
    return n > 0;
}

bool CGzipSource::NextMember()
{
    // The two bytes that open a gzip member may straddle a refill, so one buffered byte is not
    // enough to judge by.
    while (m_stream.avail_in < 2 && Fill()) {
    }
    if (m_stream.avail_in == 0)
        return false;
    const auto* next = m_stream.next_in;
    if (m_stream.avail_in < 2 || next[0] != 0x1f || next[1] != 0x8b)
        throw CImportError(m_file.Path(), CFilePosition::Byte(InputOffset()),
                           std::to_string(m_file.Size() - InputOffset()) +
                               " bytes after the end of the compressed data");
    // Resetting keeps the gzip setting and leaves the input pointers alone, so inflating goes on
    // at the bytes already buffered.
    inflateReset(&m_stream);
    return true;
}

std::size_t CGzipSource::Read(char* buffer, std::size_t size)
{
    if (m_ended || size == 0)
        return 0;
    size = std::min<std::size_t>(size, 1u << 30);
    m_stream.next_out = reinterpret_cast<Bytef*>(buffer);
    m_stream.avail_out = static_cast<uInt>(size);
    // Stops at the first output, so a short count does not mean the end; only 0 for a nonzero
    // |size| does. An empty member yields nothing and the loop passes on to the next.
    while (m_stream.avail_out == size) {
        if (m_stream.avail_in == 0 && !Fill()) {
            throw CImportError(m_file.Path(), m_fileRead == 0 ? "empty file, not compressed data"
                                                              : "truncated compressed data (the file ends too early)");
        }
        const int status = inflate(&m_stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            if (!NextMember()) {
                m_ended = true;
                break;
            }
            continue;
        }
        // Z_BUF_ERROR only says that no progress was possible; the next round refills the input.
        if (status != Z_OK && status != Z_BUF_ERROR)
            throw CImportError(m_file.Path(), CFilePosition::Byte(InputOffset()),
                               std::string("damaged compressed data (") + (m_stream.msg ? m_stream.msg : "zlib error") +
                                   ")");
    }
    const std::size_t produced = size - m_stream.avail_out;
    m_position += produced;
    return produced;
}

// A position already passed leaves the stream where it is, and one beyond the end stops there, so
// the caller must check the result.
std::uint64_t CGzipSource::JumpTo(std::uint64_t position)
{
    char discarded[1 << 16];
    while (m_position < position) {
        if (Read(discarded,
                 static_cast<std::size_t>(std::min<std::uint64_t>(position - m_position, sizeof discarded))) == 0)
            break;
    }
    return m_position;
}

// Reading to the end also makes zlib check the last member's checksum.
void CGzipSource::Finish(std::uint64_t reach)
{
    char discarded[1 << 16];
    while (Read(discarded, sizeof discarded) > 0) {
        if (m_position > reach + kDataSlack)
            throw CImportError(m_file.Path(), "holds more data than its index reaches (it goes on past byte " +
                                                  std::to_string(reach + kDataSlack) +
                                                  ", where the last entry ends at " + std::to_string(reach) + ")");
    }
}

double CGzipSource::Consumed() const
{
    if (m_file.Size() == 0)
        return 0;
    // Counts bytes fetched into the buffer, so it can reach 1 before the last data is handed out.
    return std::min(1.0, static_cast<double>(m_fileRead) / static_cast<double>(m_file.Size()));
}
