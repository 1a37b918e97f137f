/*
 * Opens regular files and reads them at given offsets, reporting failures as CImportError with the
 * path. The constructor fixes the size that ReadWholeFile checks and allocates by, and ReadAt does
 * the reading.
 */
#include "file_access.h"

#include "import_error.h"
#include "text_pieces.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CInputFile::CInputFile(const std::string& path) : m_path(path)
{
    m_descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_descriptor < 0)
        throw CImportError(path, errno == ENOENT ? "no such file" : ErrnoText(errno));
    struct stat status;
    if (::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        // The descriptor is closed by hand, since the destructor does not run when a constructor
        // throws.
        const bool folder = S_ISDIR(status.st_mode);
        ::close(m_descriptor);
        throw CImportError(path, folder ? "is a folder, not a dictionary file"
                                        : "is not a regular file (a pipe or device cannot be read at offsets)");
    }
    m_size = static_cast<std::uint64_t>(status.st_size);
}

CInputFile::~CInputFile()
{
    ::close(m_descriptor);
}

std::size_t CInputFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) const
{
    // pread may return less than asked for, so the loop goes on until the buffer is full or the
    // file ends; a short count therefore means the end was reached.
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(m_descriptor, buffer + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw CImportError(m_path, CFilePosition::Byte(offset + got), "read error: " + ErrnoText(errno));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

std::string ReadWholeFile(const std::string& path, std::uint64_t limit, const char* what)
{
    const CInputFile file(path);
    // Checked before the allocation, so an oversized file costs no memory.
    if (file.Size() > limit)
        throw CImportError(path, "too large for " + std::string(what) + " (" + std::to_string(file.Size()) +
                                     " bytes, at most " + std::to_string(limit) + ")");
    std::string content(static_cast<std::size_t>(file.Size()), '\0');
    // Cuts the string to what was read, should the file have shrunk since it was opened.
    content.resize(file.ReadAt(0, content.data(), content.size()));
    return content;
}
