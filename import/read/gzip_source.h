#pragma once

#include "byte_source.h"
#include "file_access.h"

#include <zlib.h>

// A gzip file inflated front to back by zlib, which checks each member's
// length and checksum and names what is wrong with damaged data. Several
// members in a row are read as one stream, as gunzip does; anything else
// after the last member is refused.
class CGzipSource : public CByteSource
{
public:
    explicit CGzipSource(const std::string& path);
    ~CGzipSource() override;
    CGzipSource(const CGzipSource&) = delete;
    CGzipSource& operator=(const CGzipSource&) = delete;

    std::uint64_t JumpTo(std::uint64_t position) override;
    std::size_t Read(char* buffer, std::size_t size) override;
    void Finish(std::uint64_t reach) override;
    double Consumed() const override;

    // Inflated bytes handed out or jumped over.
    std::uint64_t Position() const { return m_position; }

private:
    // Reads more compressed bytes after those zlib holds; false at the end
    // of the file.
    bool Fill();
    // At the end of a member: starts the next one, or returns false when
    // the file ends there.
    bool NextMember();
    std::uint64_t InputOffset() const { return m_fileRead - m_stream.avail_in; }

    CInputFile m_file;
    z_stream m_stream{};
    std::uint64_t m_fileRead = 0;
    std::uint64_t m_position = 0;
    bool m_ended = false;
    char m_input[1 << 16];
};
