#pragma once

#include "import_stats.h"
#include "large_memory.h"
#include "text_arena.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A translation as a source reader hands it over.
struct CTranslationText
{
    // The word or phrase itself; what an inverted direction files it under.
    std::string bare;
    // What the entry says about it (part of speech, usage label, a short
    // note), written after the bare text: "(v) [cook.]". May be empty.
    std::string extra;
    // False for examples, notes and references kept with --full: they are
    // shown, but never become headwords of a derived direction.
    bool invertible = true;
};

// One direction of the output while it is being collected: headwords with
// the translation blocks filed under them, in any order, with repeats.
//
// A translation block holds the cleaned translations of one source entry:
// for each, a kind byte (1 invertible, 2 not), the bare text and the extra
// text, both zero-terminated; a zero kind byte ends the block. Blocks live in
// the arena; several headwords (an entry's other index keys) may share one.
// Each stored headword is laid out as a block of one translation, so the
// inverse of a direction can file a headword as a translation without
// copying it.
//
// Write sorts the records by the project's word order (ties by rank, then
// insertion order), merges headwords that compare equal under the first
// spelling, drops repeated translations and writes one line per headword,
// which is exactly what the loader reads back.
class CDirectionBuilder
{
public:
    // Ranks of a headword: an entry's own headword comes before other index
    // keys that lead to the same translations.
    static const int kOwnHeadword = 0;
    static const int kOtherKey = 1;

    explicit CDirectionBuilder(CImportStats& stats) : m_stats(stats) {}
    CDirectionBuilder(const CDirectionBuilder&) = delete;
    CDirectionBuilder& operator=(const CDirectionBuilder&) = delete;

    // Cleans and stores |count| translations. Returns the block, or null
    // when none is left after cleaning (then nothing is stored).
    const char* StoreTranslations(const CTranslationText* texts, std::size_t count);

    // Files |block| under |headword|, cleaned. Returns false, storing
    // nothing, when the headword is empty after cleaning.
    bool AddHeadword(std::string_view headword, const char* block, int rank);

    // Stores an entry's translations under its headword. Returns false, and
    // counts the entry as skipped with its reason, when nothing was filed.
    bool AddEntry(std::string_view headword, const std::vector<CTranslationText>& translations);

    // Files every invertible translation of this direction's own headwords
    // as a headword of |reverse|, translated by that headword.
    void InvertInto(CDirectionBuilder& reverse) const;

    // Sorts the records now, so that a thread that has finished reading
    // need not wait for another to start this part of the writing. Adding
    // anything after this unsorts them again.
    void Sort();

    // Sorts (unless sorted), merges and writes the lines to |file|; returns
    // the number of headwords written. |progress| (may be empty) gets a
    // share from 0 to 1.
    std::size_t Write(std::FILE* file, const std::function<void(double)>& progress);

    // Makes room for |count| more headwords at once, to spare the growing.
    void Reserve(std::size_t count) { m_records.reserve(m_records.size() + count); }

    std::size_t RecordCount() const { return m_records.size(); }

    // Bytes held in records and texts, for measurements.
    std::size_t BytesReserved() const;

private:
    // 28 bytes rather than 32: a million of these are held at the peak.
#pragma pack(push, 4)
    struct CRecord
    {
        std::uint64_t prefix;     // FoldedPrefix of the word, to sort fast
        const char* word;         // zero-terminated
        const char* translations; // a block
        std::uint32_t order;      // rank in the top bit, then insertion number
    };
#pragma pack(pop)

    // Copies |text| into the arena with the look-alike replacements, trimmed
    // of spaces; |colons| says whether colons are replaced too. Returns null
    // for a text that is empty after trimming.
    const char* StoreWord(std::string_view text);
    void AddRecord(const char* word, const char* translations, int rank);
    // Sorts the records by word, then rank, then insertion.
    void SortRecords();

    CImportStats& m_stats;
    CTextArena m_arena;
    std::vector<CRecord, CLargeAllocator<CRecord>> m_records;
    std::string m_scratch;
    // The last headword as given and as stored, to share repeats.
    std::string m_lastHeadword;
    const char* m_lastWord = nullptr;
    bool m_sorted = false;
};
