#include "position_table.h"

#include "text_helpers.h"

#include <cstdlib>

CPositionTable::CPositionTable() : m_slots(nullptr), m_slotCount(0), m_current(false)
{
}

CPositionTable::~CPositionTable()
{
    Clear();
}

CPositionTable::Recorder CPositionTable::Begin(int count)
{
    Clear();
    m_slotCount = static_cast<std::size_t>((count + kStride - 1) / kStride);
    if (m_slotCount > 0) {
        m_slots = static_cast<CDictEntry**>(std::malloc(m_slotCount * sizeof(CDictEntry*)));
        CheckAllocation(m_slots);
    }
    m_current = true;
    return Recorder(m_slots);
}

void CPositionTable::Rebuild(CDictEntry* lowest, int count)
{
    Recorder recorder = Begin(count);
    for (CDictEntry* entry = lowest; entry; entry = entry->higher)
        recorder.Record(entry);
}

CDictEntry* CPositionTable::Find(int position) const
{
    CDictEntry* entry = m_slots[position / kStride];
    for (int step = position % kStride; step > 0; --step)
        entry = entry->higher;
    return entry;
}

void CPositionTable::Clear()
{
    std::free(m_slots);
    m_slots = nullptr;
    m_slotCount = 0;
    m_current = false;
}
