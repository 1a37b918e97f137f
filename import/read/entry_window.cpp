#include "entry_window.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

bool CEntryWindow::Get(std::uint64_t offset, std::uint64_t length, std::string_view& bytes)
{
    if (length > UINT64_MAX - offset)
        return false;
    if (offset >= m_start + m_size) {
        // Past all that is held: the source jumps over the gap.
        m_size = 0;
        m_start = m_source.JumpTo(offset);
    } else if (offset > m_start) {
        // Bytes before |offset| are no longer needed; dropping them once
        // they are most of the window keeps the moves short.
        const std::size_t drop = static_cast<std::size_t>(offset - m_start);
        if (drop >= kStep && drop >= m_size / 2) {
            std::memmove(m_data.get(), m_data.get() + drop, m_size - drop);
            m_size -= drop;
            m_start += drop;
        }
    }
    const std::uint64_t needed = offset + length - m_start;
    while (m_size < needed) {
        // A step at a time, however much the entry claims: data that ends
        // first must not cost that much room.
        Reserve(m_size + kStep);
        const std::size_t n = m_source.Read(m_data.get() + m_size, kStep);
        if (n == 0)
            return false;
        m_size += n;
    }
    bytes = std::string_view(m_data.get() + (offset - m_start), static_cast<std::size_t>(length));
    return true;
}

void CEntryWindow::Reserve(std::size_t capacity)
{
    if (capacity <= m_capacity)
        return;
    const std::size_t grown = std::max(capacity, m_capacity * 2);
    auto data = std::make_unique_for_overwrite<char[]>(grown);
    if (m_size)
        std::memcpy(data.get(), m_data.get(), m_size);
    m_data = std::move(data);
    m_capacity = grown;
}
