#pragma once

#include "byte_source.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The bytes of one entry after another, from a data file read front to
// back. Entries are asked for in the order of their offsets; the window
// holds the current entry and what was read after it, and drops what lies
// before, so it is never much larger than the longest entry.
class CEntryWindow
{
public:
    explicit CEntryWindow(CByteSource& source) : m_source(source) {}

    // The bytes [offset, offset + length); offsets never go down between
    // calls. Returns false when the data ends first, which End() then tells.
    bool Get(std::uint64_t offset, std::uint64_t length, std::string_view& bytes);

    // Where the data ended, after Get returned false.
    std::uint64_t End() const { return m_start + m_size; }

private:
    void Reserve(std::size_t capacity);

    static constexpr std::size_t kStep = 1 << 18;
    CByteSource& m_source;
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
    // The offset of m_data[0] in the data.
    std::uint64_t m_start = 0;
};
