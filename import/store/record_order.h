#pragma once

#include <cstdint>

// A store record's order field: four facts and the insertion number packed
// into 32 bits, highest first, so that comparing two fields compares
//
//   bit 31       the rank: 0 for an entry's own headword, 1 for another key
//                that only leads to the entry
//   bit 30       whether the spelling starts with a capital A to Z
//   bit 29       an alternative: a key of equal standing that is not the
//                entry's own headword (another form of a JMdict entry),
//                which an inverted direction does not file under
//   bit 28       the entry's senses come in no telling order
//                (CEntry::sensesUnordered), to be ordered when written;
//                no part of the sort
//   bits 0-27    the insertion number, the order the sources give
//
// Only the functions below touch the bits.

inline constexpr int kOwnHeadword = 0;
inline constexpr int kOtherKey = 1;

// The flags a record is added with.
inline constexpr std::uint32_t kAlternative = 1u << 29;
inline constexpr std::uint32_t kUnrankedSenses = 1u << 28;

inline constexpr std::uint32_t kInsertionMask = kUnrankedSenses - 1;

// |flags| are kAlternative and kUnrankedSenses, or 0.
inline std::uint32_t PackRecordOrder(int rank, bool capital, std::uint32_t flags, std::uint32_t number)
{
    return (static_cast<std::uint32_t>(rank) << 31) | (static_cast<std::uint32_t>(capital) << 30) | flags |
           (number & kInsertionMask);
}

inline int RankOf(std::uint32_t order)
{
    return static_cast<int>(order >> 31);
}

inline bool StartsWithCapital(std::uint32_t order)
{
    return ((order >> 30) & 1) != 0;
}

inline bool IsAlternative(std::uint32_t order)
{
    return (order & kAlternative) != 0;
}

inline bool HasUnrankedSenses(std::uint32_t order)
{
    return (order & kUnrankedSenses) != 0;
}

// The field as the store sorts by it: without the mark for the writer.
inline std::uint32_t SortedOrder(std::uint32_t order)
{
    return order & ~kUnrankedSenses;
}
