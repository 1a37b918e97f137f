#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// The lines of a text, in order. A line ends at a line feed, a carriage
// return and line feed, or a carriage return alone; the end is not part of
// the line. A text that ends with a line end has no empty line after it.
// Finding each end costs time in proportion to the line, however the text
// is cut.
class CTextLines
{
public:
    explicit CTextLines(std::string_view text)
        : m_text(text), m_returns(!text.empty() && std::memchr(text.data(), '\r', text.size()) != nullptr)
    {
    }

    // The next line; false after the last.
    bool Next(std::string_view& line)
    {
        if (m_next >= m_text.size())
            return false;
        ++m_number;
        m_start = m_next;
        const char* base = m_text.data();
        const std::size_t size = m_text.size();
        if (m_feed < m_start || m_feed == kUnknown) {
            const void* feed = std::memchr(base + m_start, '\n', size - m_start);
            m_feed = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - base) : size;
        }
        // A carriage return before the line feed ends the line there.
        const void* ret = m_returns ? std::memchr(base + m_start, '\r', m_feed - m_start) : nullptr;
        std::size_t end = m_feed;
        if (ret) {
            end = static_cast<std::size_t>(static_cast<const char*>(ret) - base);
            m_next = end + 1 == m_feed ? m_feed + 1 : end + 1;
        } else {
            m_next = m_feed + 1;
        }
        line = m_text.substr(m_start, end - m_start);
        return true;
    }

    // The number of the line Next gave last, from 1.
    std::size_t Number() const { return m_number; }
    // Where that line starts in the text.
    std::size_t Start() const { return m_start; }
    // How much of the text the lines so far took, line ends included.
    std::size_t Consumed() const { return m_next < m_text.size() ? m_next : m_text.size(); }

private:
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::string_view m_text;
    // Whether the text holds a carriage return at all.
    bool m_returns;
    std::size_t m_next = 0;
    std::size_t m_start = 0;
    std::size_t m_feed = kUnknown;
    std::size_t m_number = 0;
};
