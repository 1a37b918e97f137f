#pragma once

#include "arena.h"
#include "progress_callback.h"

#include <cstddef>

// One translation direction in memory: every headword of one dictionary
// file, unique and in word order (see word_order.h), each with its
// translations in the order they were read.
//
// Invariants, as seen through every public member:
// - the entries form one doubly linked chain in strictly ascending word
//   order, from the lowest (no lower neighbour) to the highest (no higher);
// - no two entries compare equal; the first spelling of a word is the one
//   kept;
// - an entry's translations form a singly linked list in insertion order.
//
// The dictionary owns its entries, their words and translations; they live
// in its arena and are released together by FreeAll. Members named Copy...
// return fresh copies that the caller frees with std::free.
//
// Why it is built the way it is: dictionary files come in any order, and a
// walk down the chain per insertion would make a file in descending or random
// order cost O(n^2). A word that sorts above the highest entry is appended at
// once (one comparison, so sorted files stay linear); any other word is found
// or added through a hash index over the folded words, and new ones wait in
// a pending list. The index is only built when the first such word arrives,
// so a sorted file never pays for it, and is sized from the entries there
// are, never from the file's size alone. It serves only while words arrive,
// so LoadFile frees it at the end. Before the chain is next looked at,
// the pending entries are sorted once and merged into it, and a sparse table
// of every kPositionStride-th entry is rebuilt, which gives positional access
// in a bounded number of steps.

struct CTranslation
{
    CTranslation* next;

    // The text is stored directly after the node.
    const char* Text() const { return reinterpret_cast<const char*>(this + 1); }
};

struct CDictEntry
{
    CTranslation* firstTranslation;
    CTranslation* lastTranslation;
    CDictEntry* lower;
    CDictEntry* higher;
    CDictEntry* nextInBucket;

    // The headword is stored directly after the node.
    const char* Word() const { return reinterpret_cast<const char*>(this + 1); }
};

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
    CDictEntry* EntryAt(int position);

    // The next higher entry, or null for the highest entry or a null one.
    CDictEntry* NextEntry(CDictEntry* entry);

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
    int LoadFile(const char* path);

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

    // The file size measured by the last LoadFile, for progress only.
    long long FileSize() const { return m_fileSize; }

    // Bytes held for entries, translations and indexes, for measurements.
    std::size_t BytesReserved() const;

private:
    CDictEntry* NewEntry(const char* word, std::size_t length);
    CDictEntry* FindInIndex(const char* word, unsigned long long hash) const;
    void AddToIndex(CDictEntry* entry, unsigned long long hash);
    // Indexes every entry of the chain; the index then grows with the count.
    void BuildIndex();
    // The size the index grows to when the entries outnumber its buckets.
    std::size_t NextBucketCount() const;
    // Frees the index; the next word out of order builds it again.
    void DropIndex();
    void RehashInto(std::size_t bucketCount);
    // Merges pending entries into the chain and rebuilds the position table,
    // when either is out of date.
    void Order();
    void MergePending();
    void RebuildPositions();
    std::size_t PositionSlots() const;

    // The fields of the store proper.
    CDictEntry* m_lowest;
    CDictEntry* m_highest;
    CDictEntry* m_selected;
    long long m_fileSize;
    ProgressCallback m_progress;

    CArena m_arena;
    int m_count;
    // Bytes of the file read so far while LoadFile runs, else 0.
    long long m_bytesRead;

    // Hash index over all entries, chained through nextInBucket; null until
    // a word arrives out of order. Doubles whenever the entries outnumber
    // its buckets.
    CDictEntry** m_buckets;
    std::size_t m_bucketCount;

    // Entries not yet in the chain, linked through their higher pointer.
    CDictEntry* m_pending;
    int m_pendingCount;

    // Every kPositionStride-th entry of the chain; valid when m_positionsValid.
    CDictEntry** m_positions;
    bool m_positionsValid;

    // Where the last CopyTranslation stopped, so a walk over all translations
    // stays linear.
    const CDictEntry* m_cursorEntry;
    CTranslation* m_cursorTranslation;
    int m_cursorPosition;

    // Scratch copy of a translation field, reused from line to line.
    char* m_field;
    std::size_t m_fieldCapacity;
};
