#include "file_input.h"

#include "import_error.h"
#include "text_pieces.h"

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
    if (S_ISDIR(status.st_mode))
        throw CImportError(path, "is a folder, not a dictionary file");
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file)
        throw CImportError(path, ErrnoText());
    m_fileSize = S_ISREG(status.st_mode) ? status.st_size : 0;
    if (m_compressed) {
        // 16 + MAX_WBITS: a gzip wrapper, whose extra field (dictzip's
        // chunk table) zlib skips, and whose checksum it verifies.
        if (inflateInit2(&m_stream, 16 + MAX_WBITS) != Z_OK) {
            std::fclose(m_file);
            throw CImportError(path, "cannot start decompressing");
        }
    }
}

CSequentialReader::~CSequentialReader()
{
    if (m_compressed)
        inflateEnd(&m_stream);
    if (m_file)
        std::fclose(m_file);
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
    m_stream.next_out = reinterpret_cast<Bytef*>(buffer);
    m_stream.avail_out = static_cast<uInt>(size);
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
    const double share = static_cast<double>(m_fileRead) / static_cast<double>(m_fileSize);
    return share > 1 ? 1 : share;
}
