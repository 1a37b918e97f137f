#pragma once

#include "arena.h"
#include "entry.h"
#include "import_stats.h"
#include "large_memory.h"
#include "line_facts.h"
#include "record_order.h"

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
// translations), then by spelling (one that starts in lower case before
// one that starts with a capital), then in the order they were added, which
// is the order the sources give; line_merger.h merges and writes them, under
// the first record's spelling.
class CDirectionStore : public CEntrySink
{
public:
    // 28 bytes rather than 32: a million of these are held at the peak.
#pragma pack(push, 4)
    struct CRecord
    {
        std::uint64_t prefix;     // FoldedPrefix of the word, to sort fast
        const char* word;         // zero-terminated, inside a headword or translation block
        const char* translations; // a block
        std::uint32_t order;      // record_order.h
    };
#pragma pack(pop)
    using CRecords = std::vector<CRecord, CLargeAllocator<CRecord>>;

    CDirectionStore() = default;
    CDirectionStore(const CDirectionStore&) = delete;
    CDirectionStore& operator=(const CDirectionStore&) = delete;

    // Stores a cleaned entry: its lines as one block, filed under its
    // headword and its other keys.
    void Add(CEntry& entry) override;
    // Room for |entries| records, and a sixteenth more for the keys the
    // stages find beside them (verbs of phrases: 16,104 beside FreeDict
    // English-German's 977,849 entries), so that they do not move all the
    // records while the other source is read.
    void Expect(std::size_t entries) override
    {
        m_records.reserve(m_records.size() + entries + entries / 16);
    }

    // Files |block| under |word|, a cleaned headword, with |rank| and
    // |flags| (kAlternative or 0).
    void AddHeadword(std::string_view word, const char* block, int rank, std::uint32_t flags = 0);

    // Keeps |text| as a block of one line and returns the block.
    const char* StoreLine(std::string_view text);

    // Whether translation lines keep their words, which only an inverted
    // direction needs (translation_block.h); by default they do not.
    void KeepWords(bool keep)
    {
        m_keepWords = keep;
    }

    // Whether definitions, too, keep words for an inverted direction: the
    // pieces between their commas, which is all a reverse direction of a
    // one-language dictionary can be made of (--invert).
    void KeepDefinitionWords(bool keep)
    {
        m_keepDefinitionWords = keep;
    }

    // Files |block| under |word|, a text already in a block of this or
    // another store that outlives this one.
    void AddRecord(const char* word, const char* block, int rank, std::uint32_t flags = 0);

    // Sorts the records now, so that a thread that has finished reading
    // need not wait for another to start this part of the writing. Adding
    // anything after this unsorts them again.
    void Sort();

    const CRecords& Records() const
    {
        return m_records;
    }

    // Bytes held in records and texts, for measurements.
    std::size_t BytesReserved() const;

private:
    // Copies |bytes| into the arena.
    const char* Keep(const std::string& bytes);

    CArena m_arena;
    CRecords m_records;
    std::string m_scratch;
    std::vector<std::string_view> m_clauses;
    CLineFacts m_facts;
    // The last headword stored, to share repeats: sources list the senses
    // of a word as entries in a row.
    std::string m_lastHeadword;
    const char* m_lastWord = nullptr;
    bool m_sorted = false;
    bool m_keepWords = false;
    bool m_keepDefinitionWords = false;
};

// The end of the records from |first| on of |records|, sorted, that are one
// headword: equal in the word order, whatever their spelling; looking at
// |most| of them at most.
std::size_t HeadwordEnd(const CDirectionStore::CRecords& records, std::size_t first,
                        std::size_t most = static_cast<std::size_t>(-1));

// The first of the records from |from| on of |records|, sorted, whose word
// equals |word| in the word order, or records.size() where none does.
std::size_t FindHeadword(const CDirectionStore::CRecords& records, const char* word, std::size_t from = 0);
