#pragma once

#include "arena.h"
#include "entry.h"
#include "import_stats.h"
#include "large_memory.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One direction of the output while it is collected: a record per headword
// with the translation block filed under it (translation_block.h), in any
// order, with repeats. Texts live in the arena, the dictionaries' own
// (data/arena.h), which a program may have put on huge pages; records point
// into it.
//
// Sort puts the records in the project's word order, ties by rank (an
// entry's own headword before other keys that lead to the same
// translations), then in the order they were added, which is the order the
// sources give; line_merger.h merges and writes them.
class CDirectionStore : public CEntrySink
{
public:
    static constexpr int kOwnHeadword = 0;
    static constexpr int kOtherKey = 1;

    // 28 bytes rather than 32: a million of these are held at the peak.
#pragma pack(push, 4)
    struct CRecord
    {
        std::uint64_t prefix;     // FoldedPrefix of the word, to sort fast
        const char* word;         // zero-terminated, inside a headword or translation block
        const char* translations; // a block
        std::uint32_t order;      // rank in the top bit, then the insertion number
    };
#pragma pack(pop)

    CDirectionStore() = default;
    CDirectionStore(const CDirectionStore&) = delete;
    CDirectionStore& operator=(const CDirectionStore&) = delete;

    // Stores a cleaned entry: its translations as one block, filed under its
    // headword and its other keys.
    void Add(CEntry& entry) override;
    void Expect(std::size_t entries) override
    {
        m_records.reserve(m_records.size() + entries);
    }

    // Files |block| under |word|, a cleaned headword, with |rank|.
    void AddHeadword(std::string_view word, const char* block, int rank);

    // Keeps |text| as a block of one invertible translation and returns the
    // block.
    const char* StoreTranslation(std::string_view text);

    // Files |block| under |word|, a text already in a block of this or
    // another store that outlives this one.
    void AddRecord(const char* word, const char* block, int rank);

    // Sorts the records now, so that a thread that has finished reading
    // need not wait for another to start this part of the writing. Adding
    // anything after this unsorts them again.
    void Sort();

    const std::vector<CRecord, CLargeAllocator<CRecord>>& Records() const
    {
        return m_records;
    }

    // Bytes held in records and texts, for measurements.
    std::size_t BytesReserved() const;

private:
    // Copies |bytes| into the arena.
    const char* Keep(const std::string& bytes);

    CArena m_arena;
    std::vector<CRecord, CLargeAllocator<CRecord>> m_records;
    std::string m_scratch;
    // The last headword stored, to share repeats: sources list the senses
    // of a word as entries in a row.
    std::string m_lastHeadword;
    const char* m_lastWord = nullptr;
    bool m_sorted = false;
};
