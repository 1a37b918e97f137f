/*
 * Reads a file front to back, plain or decompressed, behind the one call Read. The constructor
 * picks the route: fread for plain data, ReadChunks when the dictzip chunk table opens, otherwise
 * zlib through Inflate. If a chunk fails midway, FallBackToZlib starts again from the top,
 * discards as many bytes as the caller already has and leaves the rest to Inflate. The routes
 * share m_ended, which makes each later Read return 0.
 */
#include "file_input.h"

#include "dictzip_chunks.h"
#include "import_error.h"
#include "text_pieces.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

bool IsRegularFile(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string ReadWholeFile(const std::string& path)
{
    CSequentialReader reader(path, false);
    std::string content;
    struct stat status;
    // The size is only a hint that saves regrowing the string; the loop reads until Read gives 0
    // whatever stat said.
    if (::stat(path.c_str(), &status) == 0)
        content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    while (const std::size_t n = reader.Read(buffer, sizeof buffer))
        content.append(buffer, n);
    return content;
}

std::string ReadMaybeCompressed(const std::string& path)
{
    CSequentialReader reader(path, EndsWith(path, ".gz") || EndsWith(path, ".dz"));
    std::string content;
    char buffer[1 << 16];
    while (const std::size_t n = reader.Read(buffer, sizeof buffer))
        content.append(buffer, n);
    return content;
}

CSequentialReader::CSequentialReader(const std::string& path, bool compressed)
    : m_path(path), m_compressed(compressed)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        throw CImportError(path, errno == ENOENT ? "no such file" : ErrnoText());
    // Opening a folder for reading can succeed on Linux and fail only at the first read, so
    // folders are turned away here with a clearer message.
    if (S_ISDIR(status.st_mode))
        throw CImportError(path, "is a folder, not a dictionary file");
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file)
        throw CImportError(path, ErrnoText());
    m_fileSize = S_ISREG(status.st_mode) ? status.st_size : 0;
    if (!m_compressed)
        return;
    m_chunks = std::make_unique<CDictzipChunks>();
    if (m_chunks->Open(m_file, m_fileSize)) {
        m_chunk = std::make_unique_for_overwrite<char[]>(m_chunks->ChunkSize());
        return;
    }
    m_chunks.reset();
    try {
        StartZlib();
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so the file has to be
        // closed here.
        std::fclose(m_file);
        throw;
    }
}

CSequentialReader::~CSequentialReader()
{
    if (m_zlibStarted)
        inflateEnd(&m_stream);
    if (m_file)
        std::fclose(m_file);
}

void CSequentialReader::StartZlib()
{
    // The chunk reader may have left the file anywhere, and zlib needs the gzip header first.
    // m_stream holds no input yet, so Inflate begins by reading.
    std::rewind(m_file);
    m_fileRead = 0;
    // 16 + MAX_WBITS: a gzip wrapper, whose extra field (dictzip's chunk
    // table) zlib skips, and whose checksum it verifies.
    if (inflateInit2(&m_stream, 16 + MAX_WBITS) != Z_OK)
        throw CImportError(m_path, "cannot start decompressing");
    m_zlibStarted = true;
}

void CSequentialReader::FallBackToZlib()
{
    m_chunks.reset();
    m_chunk.reset();
    m_chunkLength = m_chunkGiven = 0;
    StartZlib();
    char skipped[1 << 16];
    // Inflate may give less than asked, so the count goes down by what came. With 150000 bytes
    // delivered and full buffers the steps are 65536, 65536 and 18928; the cap at left keeps the
    // skip from swallowing bytes the caller has not had.
    for (unsigned long long left = m_delivered; left > 0;) {
        const std::size_t n = Inflate(skipped, static_cast<std::size_t>(std::min<unsigned long long>(left, sizeof skipped)));
        if (n == 0) // the chunks gave more than zlib finds: not the same data
            throw CImportError(m_path, "damaged compressed data (its chunks do not match the stream)");
        left -= n;
    }
}

std::size_t CSequentialReader::ReadChunks(char* buffer, std::size_t size)
{
    std::size_t given = 0;
    while (given < size) {
        // Leftovers of the last chunk go out before another is fetched. For size 65536 and chunks
        // of 58000 bytes, the first is inflated in place and the second into m_chunk; 7536 bytes
        // of it fill the buffer and 50464 wait for the next call.
        if (m_chunkGiven < m_chunkLength) {
            const std::size_t n = std::min(size - given, m_chunkLength - m_chunkGiven);
            std::memcpy(buffer + given, m_chunk.get() + m_chunkGiven, n);
            m_chunkGiven += n;
            given += n;
            continue;
        }
        // Straight into the caller's buffer when a whole chunk fits.
        const bool direct = size - given >= m_chunks->ChunkSize();
        std::size_t length = 0;
        const CDictzipChunks::Result result =
            m_chunks->Next(direct ? buffer + given : m_chunk.get(), length, m_fileRead);
        if (result == CDictzipChunks::Result::End) {
            m_ended = true;
            break;
        }
        if (result == CDictzipChunks::Result::Failed) {
            // This call's bytes are counted before falling back: FallBackToZlib skips m_delivered
            // bytes, and Inflate must continue exactly at buffer + given.
            m_delivered += given;
            FallBackToZlib();
            return given + Inflate(buffer + given, size - given);
        }
        if (direct) {
            given += length;
        } else {
            m_chunkLength = length;
            m_chunkGiven = 0;
        }
    }
    m_delivered += given;
    return given;
}

std::size_t CSequentialReader::Read(char* buffer, std::size_t size)
{
    if (m_ended || size == 0)
        return 0;
    if (!m_compressed) {
        const std::size_t n = std::fread(buffer, 1, size, m_file);
        if (n == 0 && std::ferror(m_file))
            throw CImportError(m_path, "read error: " + ErrnoText());
        m_fileRead += static_cast<long long>(n);
        m_ended = n == 0;
        return n;
    }
    if (m_chunks)
        return ReadChunks(buffer, size);
    return Inflate(buffer, size);
}

std::size_t CSequentialReader::Inflate(char* buffer, std::size_t size)
{
    if (m_ended)
        return 0;
    m_stream.next_out = reinterpret_cast<Bytef*>(buffer);
    m_stream.avail_out = static_cast<uInt>(size);
    // Runs until at least one byte is out, not until the buffer is full, because a return of 0
    // would mean the end. A gzip header, for instance, can use up input and yield nothing.
    while (m_stream.avail_out == size) {
        if (m_stream.avail_in == 0) {
            const std::size_t n = std::fread(m_input, 1, sizeof m_input, m_file);
            if (n == 0 && std::ferror(m_file))
                throw CImportError(m_path, "read error: " + ErrnoText());
            if (n == 0)
                throw CImportError(m_path, m_fileRead == 0 ? "empty file, not compressed data"
                                                           : "truncated compressed data (the file ends too early)");
            m_fileRead += static_cast<long long>(n);
            m_stream.next_in = reinterpret_cast<Bytef*>(m_input);
            m_stream.avail_in = static_cast<uInt>(n);
        }
        const int status = inflate(&m_stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            m_ended = true;
            break;
        }
        // Z_BUF_ERROR only says that no progress was possible with the input at hand; the loop
        // then fetches more.
        if (status != Z_OK && status != Z_BUF_ERROR)
            throw CImportError(m_path, std::string("damaged compressed data (") +
                                           (m_stream.msg ? m_stream.msg : "zlib error") + ")");
    }
    return size - m_stream.avail_out;
}

double CSequentialReader::Consumed() const
{
    if (m_fileSize <= 0)
        return 0;
    // The file can grow while it is read, hence the cap: 1200 bytes read of 1000 give 1. The share
    // drops back when FallBackToZlib resets m_fileRead.
    const double share = static_cast<double>(m_fileRead) / static_cast<double>(m_fileSize);
    return share > 1 ? 1 : share;
}
