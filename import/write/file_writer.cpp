/*
 * Collects output in a fixed buffer and passes it to a file descriptor that the object owns. Write
 * fills the buffer and Flush empties it; the first error stays in the object and stops further
 * writes, so callers learn of it only from Sync or Close.
 */
#include "file_writer.h"

#include "import_error.h"
#include "text_pieces.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

const std::size_t kBufferSize = 1 << 20;

} // namespace

CFileWriter::CFileWriter(int descriptor, std::string path)
    : m_descriptor(descriptor), m_path(std::move(path)), m_buffer(std::make_unique_for_overwrite<char[]>(kBufferSize))
{
}

CFileWriter::~CFileWriter()
{
    // Nothing is flushed here: bytes still in the buffer are lost unless Sync or Close ran before.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void CFileWriter::Flush()
{
    std::size_t done = 0;
    while (done < m_used && m_error == 0) {
        // The system may take fewer bytes than offered, so the loop goes on from |done|.
        const ssize_t n = ::write(m_descriptor, m_buffer.get() + done, m_used - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            m_error = n < 0 ? errno : EIO;
        else
            done += static_cast<std::size_t>(n);
    }
    // Emptied even after an error, so that later writes still find room.
    m_used = 0;
}

void CFileWriter::Write(std::string_view bytes)
{
    // Earlier bytes have to go out first to keep the order. This also leaves the buffer empty for
    // the large case below.
    if (m_used + bytes.size() > kBufferSize)
        Flush();
    if (bytes.size() >= kBufferSize) {
        // Too large for the buffer: through it in pieces.
        for (std::size_t at = 0; at < bytes.size(); at += kBufferSize) {
            const std::size_t n = std::min(kBufferSize, bytes.size() - at);
            std::memcpy(m_buffer.get(), bytes.data() + at, n);
            m_used = n;
            Flush();
        }
        return;
    }
    std::memcpy(m_buffer.get() + m_used, bytes.data(), bytes.size());
    m_used += bytes.size();
}

bool CFileWriter::Sync()
{
    Flush();
    if (m_error == 0 && ::fsync(m_descriptor) != 0)
        m_error = errno;
    return m_error == 0;
}

void CFileWriter::Close()
{
    Sync();
    if (::close(m_descriptor) != 0 && m_error == 0)
        m_error = errno;
    // Cleared before the throw, so that the destructor does not close the descriptor again.
    m_descriptor = -1;
    if (m_error != 0)
        throw CImportError(m_path, "cannot write: " + ErrnoText(m_error));
}
