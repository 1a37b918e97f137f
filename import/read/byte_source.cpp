/*
 * Gives a dictionary's data as a stream of bytes that only moves forward, whether the file is
 * stored plain or compressed. OpenByteSource picks the source, whose position then advances with
 * each JumpTo and Read. InflateWholeFile instead drains a gzip stream into one string.
 */
#include "byte_source.h"

#include "dictzip_source.h"
#include "file_access.h"
#include "gzip_source.h"
#include "import_error.h"

#include <algorithm>

namespace {

// A file as it is.
class CPlainSource : public CByteSource
{
public:
    explicit CPlainSource(const std::string& path) : m_file(path) {}

    std::uint64_t JumpTo(std::uint64_t position) override
    {
        // In a file of 100 bytes read up to 40, a jump to 10 stays at 40 and a jump to 500 stops
        // at 100.
        m_position = std::max(m_position, std::min(position, m_file.Size()));
        return m_position;
    }

    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t n = m_file.ReadAt(m_position, buffer, size);
        m_position += n;
        return n;
    }

    void Finish(std::uint64_t) override {}

    double Consumed() const override
    {
        return m_file.Size() == 0 ? 1.0 : static_cast<double>(m_position) / static_cast<double>(m_file.Size());
    }

private:
    CInputFile m_file;
    std::uint64_t m_position = 0;
};

} // namespace

std::unique_ptr<CByteSource> OpenByteSource(const std::string& path, bool compressed)
{
    if (!compressed)
        return std::make_unique<CPlainSource>(path);
    if (std::unique_ptr<CDictzipSource> chunks = CDictzipSource::Open(path))
        return chunks;
    return std::make_unique<CGzipSource>(path);
}

std::string InflateWholeFile(const std::string& path, std::uint64_t limit, const std::string& what)
{
    CGzipSource source(path);
    std::string content;
    char buffer[1 << 16];
    while (const std::size_t n = source.Read(buffer, sizeof buffer)) {
        // Checked before appending, so the string never holds more than the limit, however much
        // the stream would inflate to.
        if (content.size() + n > limit)
            throw CImportError(path, "inflates to more than " + std::to_string(limit) + " bytes, " + what);
        content.append(buffer, n);
    }
    return content;
}
