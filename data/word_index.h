#pragma once

#include "dict_entry.h"

#include <cstddef>
#include <cstdint>

// A hash index over the folded words of a store's entries, chained through
// their nextInBucket. It only speeds up finding an equal word: the chain and
// its order never depend on it, and a store without one holds the same.
//
// Invariants: the bucket count is a power of two, or zero while the index is
// not built; every entry added since the last Rehash, and every entry of the
// lists that Rehash was given, is in exactly one bucket. Link below is the
// only code that writes nextInBucket.
//
// The index owns its bucket array; the entries belong to the store.
class CWordIndex
{
public:
    CWordIndex();
    ~CWordIndex();
    CWordIndex(const CWordIndex&) = delete;
    CWordIndex& operator=(const CWordIndex&) = delete;

    bool IsBuilt() const { return m_buckets != nullptr; }

    // The smallest bucket count worth building for |entries| entries.
    static std::size_t BucketsFor(std::size_t entries);

    // True when |entries| entries fill every bucket: the next Add should
    // follow a Rehash to GrownBucketCount.
    bool IsFull(std::size_t entries) const { return entries >= m_bucketCount; }

    // The bucket count to grow to when |entries| fill the index and about
    // |expectedEntries| are due in all (0 when nothing is known): at least
    // twice the present count, towards the expected number but never beyond
    // four times the entries there are, so a file that claims more than it
    // holds cannot make the index outgrow its lines.
    std::size_t GrownBucketCount(std::size_t entries, double expectedEntries) const;

    // Indexes every entry of |chain| and of |pending| (each a list linked
    // through higher, either may be null) in |bucketCount| buckets, a power
    // of two, replacing what the index held.
    void Rehash(std::size_t bucketCount, CDictEntry* chain, CDictEntry* pending);

    // Adds |entry|, whose word hashes to |hash| (HashWord). REQUIRES: built,
    // and no entry with an equal word is indexed.
    void Add(CDictEntry* entry, std::uint64_t hash);

    // The indexed entry whose word equals |word|, which hashes to |hash|, or
    // null (also when the index is not built).
    CDictEntry* Find(const char* word, std::uint64_t hash) const;

    // Frees the buckets; the index is not built afterwards.
    void Clear();

    std::size_t BytesReserved() const { return m_bucketCount * sizeof(CDictEntry*); }

private:
    static void Link(CDictEntry** buckets, std::size_t bucketCount, CDictEntry* entry, std::uint64_t hash);

    CDictEntry** m_buckets;
    std::size_t m_bucketCount;
};
