#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Writes one output file through a buffer of its own. A failed write is
// remembered with its errno, taken on the thread that wrote, and reported
// by Close; nothing is written after it.
class CFileWriter
{
public:
    // Takes |descriptor|, open for writing, of the file at |path|.
    CFileWriter(int descriptor, std::string path);
    ~CFileWriter();
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;

    void Write(std::string_view bytes);

    // Writes what is buffered and syncs the file to the disk; true when
    // everything so far reached it.
    bool Sync();

    // Syncs and closes the file; throws CImportError naming it and the
    // first failure.
    void Close();

    const std::string& Path() const { return m_path; }

private:
    void Flush();

    int m_descriptor;
    std::string m_path;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
    // The errno of the first failure, 0 while there is none.
    int m_error = 0;
};
