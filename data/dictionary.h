#pragma once

#include "dict_entry.h"
#include "entry_chain.h"
#include "packed_arena.h"
#include "position_table.h"
#include "progress_callback.h"
#include "word_index.h"

#include <atomic>
#include <cstddef>

// A dictionary file's lines are read through a buffer of this size,
// terminator included; a longer physical line is parsed as several lines,
// so a writer of these files keeps each line shorter.
inline constexpr std::size_t kDictionaryLineBuffer = 8192;

// One translation direction in memory: every headword of one dictionary
// file, unique and in word order (see word_order.h), each with its
// translations in the order they were read.
//
// Invariants, as seen through every public member:
// - the entries form one chain in strictly ascending word order, each with
//   its lower and higher neighbour (PreviousEntry, NextEntry), from the
//   lowest (no lower neighbour) to the highest (no higher);
// - no two entries compare equal; the first spelling of a word is the one
//   kept;
// - an entry's translations are kept in insertion order (TranslationsOf).
//
// The dictionary owns its entries, their words and translations; they live
// in its arena and are released together by FreeAll. Members named Copy...
// return fresh copies that the caller frees with std::free.
//
// Memory is what decides whether a large dictionary fits, so the nodes are
// small (dict_entry.h): packed without alignment and linked by 32-bit
// references into the arena, an entry's headword and the translations of
// its first line in one block, no lower link (the position table finds the
// lower neighbour), and nothing for the word index, which keeps its own
// table while it lives.
//
// Why it is built the way it is: dictionary files come in any order, and a
// walk down the chain per insertion would make a file in descending or random
// order cost O(n^2). A word that sorts above the highest entry is appended at
// once (one comparison, so sorted files stay linear); any other word is found
// or added through a hash index over the folded words (CWordIndex), and new
// ones wait in the chain's pending list (CEntryChain). The index is only
// built when the first such word arrives, so a sorted file never pays for
// it, and is sized from the entries there are, never from the file's size
// alone. It serves only while words arrive, so LoadFile frees it at the end.
// The pending entries are sorted once and merged into the chain, and the
// sparse position table (CPositionTable) that gives positional access in a
// bounded number of steps is recorded on the way: at the end of LoadFile, or
// at the first read after words were inserted by hand.

class CDictionary
{
public:
    CDictionary();
    ~CDictionary();
    CDictionary(const CDictionary&) = delete;
    CDictionary& operator=(const CDictionary&) = delete;

    // The entry for |word|: the existing one that compares equal, or a new
    // one without translations.
    CDictEntry* InsertWord(const char* word);

    // Appends a copy of |text| as the entry's last translation; does nothing
    // for a null entry.
    void AddTranslation(CDictEntry* entry, const char* text);

    // The entry at |position| in ascending order (0 is the lowest), or null
    // when there is no such entry.
    CDictEntry* EntryAt(int position) const;

    // The next higher entry, or null for the highest entry or a null one.
    CDictEntry* NextEntry(CDictEntry* entry) const;

    // The next lower entry, or null for the lowest entry or a null one.
    // Found by the entry's word: a binary search over the position table,
    // then a few steps up the chain.
    CDictEntry* PreviousEntry(CDictEntry* entry) const;

    // The entry's translations in insertion order; none for a null entry.
    CTranslationWalk TranslationsOf(const CDictEntry* entry) const;

    // A fresh copy of the entry's headword, or null for a null entry.
    char* CopyWord(const CDictEntry* entry) const;

    // Selects the entry at |position| and returns |position|. When there is
    // no such entry, selects the lowest one (none when empty) and returns 0.
    int SelectEntry(int position);

    // A fresh copy of the selected entry's translation at |position| (0 is
    // the first), or null when nothing is selected or it has fewer. Asking
    // for the positions in turn costs one step each.
    char* CopyTranslation(int position);

    void SetProgressCallback(ProgressCallback callback) { m_progress = callback; }

    // Passes |value| to the progress callback, if there is one.
    void ReportProgress(int value);

    // Frees every entry with its word and translations; the store is empty.
    void FreeAll();

    // Reads the dictionary file at |path| into this (empty) store. Returns 1
    // when the file was read to its end, 0 when it cannot be opened or read
    // (then "Can not open for reading file: <path>" goes to standard output).
    // A file that holds more than the store can name (4 GiB of texts and
    // nodes) is not read either: the store is left empty.
    int LoadFile(const char* path);

    // LoadFile without the message, for a caller that decides whether and
    // when to show it (see PrintCannotOpen). When |stop| is given and set,
    // reading ends early and counts as a failure.
    int ReadFile(const char* path, const std::atomic<bool>* stop);

    // The message of a file LoadFile cannot open or read.
    static void PrintCannotOpen(const char* path);

    // Adds the headword and translations of one line as read (it may end in
    // a line feed). Lines without a colon, or starting with one, add nothing.
    // The line is modified in place.
    void ParseLine(char* line);

    // Splits |field| at vertical bars and appends the trimmed parts to
    // |entry|. A bar directly after the start or after another bar belongs to
    // the translation. |field| itself is left unchanged.
    void AddTranslations(CDictEntry* entry, const char* field);

    // The number of entries.
    int Count() const { return m_count; }

    // Bytes held for entries, translations and indexes, for measurements.
    std::size_t BytesReserved() const;

private:
    // Where a piece of the file ends: the length of its text (without the
    // line end), its length as a piece read through the line buffer sees
    // it (a line feed counted as one), and the bytes it takes in the file.
    struct PieceEnd
    {
        std::size_t text;
        std::size_t length;
        std::size_t bytes;
    };
    // The end of the piece at |bytes|, of which |available| are read (the
    // whole piece and the byte after it, unless the file ends first).
    static PieceEnd FindPieceEnd(const char* bytes, std::size_t available);
    // ParseLine for the |length| bytes of a piece's text where they lie
    // (without its line end, and with no NUL), each text measured once.
    // The bytes may be changed.
    void ParseText(char* text, std::size_t length);
    // InsertWord and AddTranslation for texts whose length is known; the
    // word ends in a terminator, the translation need not. Both give up
    // quietly once the arena can name no more blocks (see ReadFile).
    CDictEntry* InsertWord(const char* word, std::size_t length);
    void AddTranslation(CDictEntry* entry, const char* text, std::size_t length);

    CDictEntry* Entry(ArenaRef ref) const { return ResolveEntry(m_arena, ref); }
    // A new entry for |word| of |length| bytes, named |ref|, without
    // translations or links.
    CDictEntry* NewEntry(const char* word, std::size_t length, ArenaRef* ref);
    // How many entries the file being loaded will give, judged from the
    // share read so far; 0 when no file is being loaded.
    double ExpectedEntries() const;
    // Merges the pending entries into the chain and records the position
    // table, when either is out of date.
    void Order() const;

    CDictEntry* m_selected;
    // The size of the file being loaded, for progress and the index's growth.
    long long m_fileSize;
    ProgressCallback m_progress;

    CPackedArena m_arena;
    int m_count;
    // Bytes of the file read so far while LoadFile runs, else 0.
    long long m_bytesRead;

    // Not built until a word arrives out of order; freed at the end of a load.
    CWordIndex m_index;

    // The order of the entries is the same whether or not the pending ones
    // have been merged yet, and the position table only shortens walks, so a
    // read may bring both up to date without changing anything a reader can
    // see. After LoadFile both are already up to date and reads change
    // nothing at all.
    mutable CEntryChain m_chain;
    mutable CPositionTable m_positions;

    // The run of translations written last, which the next translation of
    // the same entry joins in place while nothing else has been allocated
    // since.
    struct OpenRun
    {
        const CDictEntry* entry;
        unsigned char* count;
        // The most translations the run may hold.
        unsigned limit;
        char* end;
    };
    OpenRun m_open;

    // The last further run of each entry that has any (dict_entry.h).
    CLastRuns m_lastRuns;

    // Where the last CopyTranslation stopped, so asking for the translations
    // in turn costs one step each.
    struct TranslationCursor
    {
        const CDictEntry* entry;
        CTranslationWalk walk;
        int position;
    };
    TranslationCursor m_cursor;
};
