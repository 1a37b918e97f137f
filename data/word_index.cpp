#include "word_index.h"

#include "arena.h"
#include "word_order.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

const std::size_t kInitialSlotCount = 1024;

} // namespace

CWordIndex::CWordIndex(const CPackedArena& arena) : m_arena(arena), m_slots(nullptr), m_slotCount(0)
{
}

CWordIndex::~CWordIndex()
{
    Clear();
}

std::size_t CWordIndex::SlotsFor(std::size_t entries)
{
    // Sized for what is there, not for a guess from the file's size: a file
    // may say it is far larger than the lines it holds (a sparse file).
    std::size_t slotCount = kInitialSlotCount;
    while (slotCount / 4 * 3 <= entries)
        slotCount *= 2;
    return slotCount;
}

std::size_t CWordIndex::GrownSlotCount(std::size_t entries, double expectedEntries) const
{
    // Growing straight to the expected size saves the moves in between.
    std::size_t target = m_slotCount * 2;
    const double limit = 4.0 * static_cast<double>(entries);
    const double wanted = (expectedEntries < limit ? expectedEntries : limit) * 4 / 3;
    while (static_cast<double>(target) < wanted)
        target *= 2;
    return target;
}

CWordIndex::Slot* CWordIndex::NewSlots(std::size_t slotCount)
{
    // A free slot names no entry, and no entry is named 0.
    Slot* slots = reinterpret_cast<Slot*>(AllocateTable(slotCount * sizeof(Slot)));
    std::memset(slots, 0, slotCount * sizeof(Slot));
    return slots;
}

void CWordIndex::Place(Slot* slots, std::size_t slotCount, Slot slot)
{
    const std::size_t mask = slotCount - 1;
    std::size_t at = slot.hash & mask;
    while (slots[at].entry)
        at = (at + 1) & mask;
    slots[at] = slot;
}

void CWordIndex::Build(std::size_t slotCount, ArenaRef chain, ArenaRef pending)
{
    Slot* slots = NewSlots(slotCount);
    // Walking the store's lists visits the entries roughly in the order they
    // were allocated.
    for (ArenaRef list : {chain, pending}) {
        for (ArenaRef entry = list; entry; entry = ResolveEntry(m_arena, entry)->Higher()) {
            std::size_t length = 0;
            Place(slots, slotCount, {SlotHash(HashWord(ResolveEntry(m_arena, entry)->Word(), &length)), entry});
        }
    }
    std::free(m_slots);
    m_slots = slots;
    m_slotCount = slotCount;
}

void CWordIndex::Grow(std::size_t slotCount)
{
    Slot* slots = NewSlots(slotCount);
    for (std::size_t at = 0; at < m_slotCount; ++at) {
        if (m_slots[at].entry)
            Place(slots, slotCount, m_slots[at]);
    }
    std::free(m_slots);
    m_slots = slots;
    m_slotCount = slotCount;
}

void CWordIndex::Add(ArenaRef entry, std::uint64_t hash)
{
    Place(m_slots, m_slotCount, {SlotHash(hash), entry});
}

ArenaRef CWordIndex::Find(const char* word, std::uint64_t hash) const
{
    if (!m_slots)
        return 0;
    const std::uint32_t wanted = SlotHash(hash);
    const std::size_t mask = m_slotCount - 1;
    for (std::size_t at = wanted & mask; m_slots[at].entry; at = (at + 1) & mask) {
        if (m_slots[at].hash == wanted && CompareWords(ResolveEntry(m_arena, m_slots[at].entry)->Word(), word) == 0)
            return m_slots[at].entry;
    }
    return 0;
}

void CWordIndex::Clear()
{
    std::free(m_slots);
    m_slots = nullptr;
    m_slotCount = 0;
}
