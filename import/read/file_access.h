#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reading the files of a source. Every failure throws CImportError naming
// the file.

// A file open for reading, closed when the object goes.
class CInputFile
{
public:
    // Opens |path|, which must be a regular file: dictd and StarDict files
    // are read at their offsets, which a pipe cannot give.
    explicit CInputFile(const std::string& path);
    ~CInputFile();
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;

    const std::string& Path() const { return m_path; }
    std::uint64_t Size() const { return m_size; }

    // Up to |size| bytes at |offset| into |buffer|; fewer only at the end of
    // the file.
    std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) const;

private:
    std::string m_path;
    int m_descriptor = -1;
    std::uint64_t m_size = 0;
};

// The whole regular file at |path|; a file larger than |limit| bytes is
// refused with |what| in the message ("a StarDict .ifo file").
std::string ReadWholeFile(const std::string& path, std::uint64_t limit, const char* what);
