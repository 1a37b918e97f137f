#include "word_index.h"

#include "text_helpers.h"
#include "word_order.h"

#include <cstdlib>
#include <initializer_list>

namespace {

const std::size_t kInitialBucketCount = 1024;

} // namespace

CWordIndex::CWordIndex() : m_buckets(nullptr), m_bucketCount(0)
{
}

CWordIndex::~CWordIndex()
{
    Clear();
}

std::size_t CWordIndex::BucketsFor(std::size_t entries)
{
    // Sized for what is there, not for a guess from the file's size: a file
    // may say it is far larger than the lines it holds (a sparse file).
    std::size_t bucketCount = kInitialBucketCount;
    while (bucketCount <= entries)
        bucketCount *= 2;
    return bucketCount;
}

std::size_t CWordIndex::GrownBucketCount(std::size_t entries, double expectedEntries) const
{
    // Growing straight to the expected size saves the rehashes in between.
    std::size_t target = m_bucketCount * 2;
    const double limit = 4.0 * static_cast<double>(entries);
    const double wanted = expectedEntries < limit ? expectedEntries : limit;
    while (static_cast<double>(target) < wanted)
        target *= 2;
    return target;
}

void CWordIndex::Link(CDictEntry** buckets, std::size_t bucketCount, CDictEntry* entry, std::uint64_t hash)
{
    CDictEntry** bucket = &buckets[hash & (bucketCount - 1)];
    entry->nextInBucket = *bucket;
    *bucket = entry;
}

void CWordIndex::Rehash(std::size_t bucketCount, CDictEntry* chain, CDictEntry* pending)
{
    CDictEntry** buckets = static_cast<CDictEntry**>(std::calloc(bucketCount, sizeof(CDictEntry*)));
    CheckAllocation(buckets);
    // Walking the store's lists visits the entries roughly in the order they
    // were allocated, where a walk over the old buckets would miss the cache
    // at nearly every entry.
    for (CDictEntry* list : {chain, pending}) {
        for (CDictEntry* entry = list; entry; entry = entry->higher) {
            std::size_t length = 0;
            Link(buckets, bucketCount, entry, HashWord(entry->Word(), &length));
        }
    }
    std::free(m_buckets);
    m_buckets = buckets;
    m_bucketCount = bucketCount;
}

void CWordIndex::Add(CDictEntry* entry, std::uint64_t hash)
{
    Link(m_buckets, m_bucketCount, entry, hash);
}

CDictEntry* CWordIndex::Find(const char* word, std::uint64_t hash) const
{
    if (!m_buckets)
        return nullptr;
    for (CDictEntry* entry = m_buckets[hash & (m_bucketCount - 1)]; entry; entry = entry->nextInBucket) {
        if (CompareWords(entry->Word(), word) == 0)
            return entry;
    }
    return nullptr;
}

void CWordIndex::Clear()
{
    std::free(m_buckets);
    m_buckets = nullptr;
    m_bucketCount = 0;
}
