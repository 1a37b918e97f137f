#include "text_reader.h"

#include "text_helpers.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Large enough that a refill's call and the move of the unread rest cost
// little per byte, small enough to stay in the processor's caches.
const std::size_t kBlockSize = 256 * 1024;

bool IsRegularFile(const char* path)
{
    // With an error code passed in, a missing path or a denied lookup comes back as a result
    // instead of an exception.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::status(path, error)) && !error;
}

long long MeasureBySeeking(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long long size = std::ftell(file);
    // Back to the start, or the first Refill would read from the end and find nothing.
    if (std::fseek(file, 0, SEEK_SET) != 0)
        return -1;
    return size;
}

} // namespace

CTextReader::CTextReader()
    : m_file(nullptr), m_block(nullptr), m_begin(0), m_end(0), m_size(-1), m_failed(false), m_atEnd(false), m_nul(0),
      m_nulKnown(false)
{
}

CTextReader::~CTextReader()
{
    if (m_file)
        std::fclose(m_file);
    std::free(m_block);
}

bool CTextReader::Open(const char* path)
{
    if (m_file || !path || !*path || !IsRegularFile(path))
        return false;
    m_file = std::fopen(path, "rb");
    if (!m_file)
        return false;
    m_size = MeasureBySeeking(m_file);
    // One byte more for the NUL after a window.
    m_block = static_cast<char*>(std::malloc(kBlockSize + 1));
    CheckAllocation(m_block);
    return true;
}

bool CTextReader::Refill()
{
    if (!m_file || m_failed || m_atEnd)
        return false;
    const std::size_t kept = m_end - m_begin;
    m_nulKnown = false;
    std::memmove(m_block, m_block + m_begin, kept);
    m_begin = 0;
    m_end = kept;
    const std::size_t got = std::fread(m_block + kept, 1, kBlockSize - kept, m_file);
    m_end += got;
    if (got < kBlockSize - kept) {
        if (std::ferror(m_file))
            m_failed = true;
        else
            m_atEnd = true;
    }
    return got > 0;
}

std::size_t CTextReader::BytesBeforeNul()
{
    if (!m_nulKnown || m_nul < m_begin) {
        const void* nul = std::memchr(m_block + m_begin, '\0', m_end - m_begin);
        m_nul = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - m_block) : m_end;
        m_nulKnown = true;
    }
    return m_nul - m_begin;
}

std::size_t CTextReader::Fill(std::size_t wanted)
{
    if (!m_block)
        return 0;
    if (wanted > kBlockSize)
        wanted = kBlockSize;
    // After a read error the bytes read before it are still handed out, as
    // ReadPiece does; Failed() then tells the caller.
    while (m_end - m_begin < wanted && Refill()) {
    }
    m_block[m_end] = '\0';
    return m_end - m_begin;
}

std::size_t CTextReader::ReadPiece(char* buffer, std::size_t capacity)
{
    // One byte is set aside for the terminator. A capacity of 1 would leave a limit of 0, and the
    // result 0 would look like the end of the file.
    const std::size_t limit = capacity - 1;
    std::size_t stored = 0;
    while (stored < limit) {
        if (m_begin == m_end && !Refill())
            break;
        const char* next = m_block + m_begin;
        std::size_t take = m_end - m_begin;
        if (take > limit - stored)
            take = limit - stored;
        // The bytes up to the first line feed or carriage return, found by
        // two library scans, which are far faster than a loop over bytes.
        const void* newline = std::memchr(next, '\n', take);
        std::size_t plain = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - next) : take;
        // Searching only the bytes before the line feed finds whichever of the two comes first.
        if (const void* ret = std::memchr(next, '\r', plain))
            plain = static_cast<std::size_t>(static_cast<const char*>(ret) - next);
        std::memcpy(buffer + stored, next, plain);
        stored += plain;
        m_begin += plain;
        if (plain == take)
            continue;
        if (m_block[m_begin] == '\n') {
            buffer[stored++] = '\n';
            ++m_begin;
            break;
        }
        // A carriage return: look at the byte after it, reading on if the
        // block ends here. Refill keeps the carriage return at the front.
        if (m_begin + 1 == m_end)
            Refill();
        // With "ab\r\n" and a capacity of 4, two bytes are stored, then the pair becomes one line
        // feed as the third and last character.
        if (m_begin + 1 < m_end && m_block[m_begin + 1] == '\n') {
            buffer[stored++] = '\n';
            m_begin += 2;
            break;
        }
        buffer[stored++] = '\r';
        ++m_begin;
    }
    buffer[stored] = '\0';
    return stored;
}
