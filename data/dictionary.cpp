#include "dictionary.h"

#include "text_helpers.h"
#include "word_order.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const int kPositionStride = 16;
const std::size_t kInitialBucketCount = 1024;

char* CopyToHeap(const char* text)
{
    const std::size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    CheckAllocation(copy);
    std::memcpy(copy, text, size);
    return copy;
}

} // namespace

CDictionary::CDictionary()
    : m_lowest(nullptr), m_highest(nullptr), m_selected(nullptr), m_fileSize(0), m_progress(nullptr),
      m_count(0), m_bytesRead(0), m_buckets(nullptr), m_bucketCount(0), m_pending(nullptr), m_pendingCount(0),
      m_positions(nullptr), m_positionsValid(false), m_cursorEntry(nullptr), m_cursorTranslation(nullptr),
      m_cursorPosition(0), m_field(nullptr), m_fieldCapacity(0)
{
}

CDictionary::~CDictionary()
{
    FreeAll();
    std::free(m_field);
}

CDictEntry* CDictionary::NewEntry(const char* word, std::size_t length)
{
    void* block = m_arena.AllocateAligned(sizeof(CDictEntry) + length + 1);
    CDictEntry* entry = static_cast<CDictEntry*>(block);
    entry->firstTranslation = nullptr;
    entry->lastTranslation = nullptr;
    entry->lower = nullptr;
    entry->higher = nullptr;
    entry->nextInBucket = nullptr;
    char* text = reinterpret_cast<char*>(entry + 1);
    std::memcpy(text, word, length);
    text[length] = '\0';
    return entry;
}

CDictEntry* CDictionary::InsertWord(const char* word)
{
    int highestOrder = 0;
    if (m_highest) {
        highestOrder = CompareWords(m_highest->Word(), word);
        if (highestOrder == 0)
            return m_highest;
        if (highestOrder > 0 && !m_buckets)
            BuildIndex();
    }
    // A word in order needs no hash until the index exists.
    std::size_t length = 0;
    unsigned long long hash = 0;
    if (m_buckets) {
        hash = HashWord(word, &length);
        if (highestOrder > 0) {
            if (CDictEntry* existing = FindInIndex(word, hash))
                return existing;
        }
    } else {
        length = std::strlen(word);
    }
    CDictEntry* entry = NewEntry(word, length);
    if (m_buckets)
        AddToIndex(entry, hash);
    ++m_count;
    m_positionsValid = false;
    if (!m_highest) {
        m_lowest = m_highest = entry;
    } else if (highestOrder < 0) {
        entry->lower = m_highest;
        m_highest->higher = entry;
        m_highest = entry;
    } else {
        // Pending entries are all below the highest entry, which only ever
        // rises, so a word above it can be neither equal to one of them nor
        // below one.
        entry->higher = m_pending;
        m_pending = entry;
        ++m_pendingCount;
    }
    return entry;
}

CDictEntry* CDictionary::FindInIndex(const char* word, unsigned long long hash) const
{
    if (!m_buckets)
        return nullptr;
    for (CDictEntry* entry = m_buckets[hash & (m_bucketCount - 1)]; entry; entry = entry->nextInBucket) {
        if (CompareWords(entry->Word(), word) == 0)
            return entry;
    }
    return nullptr;
}

void CDictionary::AddToIndex(CDictEntry* entry, unsigned long long hash)
{
    if (static_cast<std::size_t>(m_count) >= m_bucketCount)
        RehashInto(NextBucketCount());
    CDictEntry** bucket = &m_buckets[hash & (m_bucketCount - 1)];
    entry->nextInBucket = *bucket;
    *bucket = entry;
}

std::size_t CDictionary::NextBucketCount() const
{
    // While a file is read, the entries so far and the share of the file
    // they came from say how many there will be. Each step may grow to four
    // times the entries there are, no further, so fewer rehashes are needed
    // and a file that claims more than it holds cannot make the index grow
    // beyond what its lines need.
    std::size_t target = m_bucketCount * 2;
    if (m_fileSize > 0 && m_bytesRead > 0) {
        const double expected = static_cast<double>(m_count) * static_cast<double>(m_fileSize) /
                                static_cast<double>(m_bytesRead);
        const double limit = 4.0 * static_cast<double>(m_count);
        const double wanted = expected < limit ? expected : limit;
        while (static_cast<double>(target) < wanted)
            target *= 2;
    }
    return target;
}

void CDictionary::BuildIndex()
{
    // Sized for what is there, not for a guess from the file's size: a file
    // may say it is far larger than the lines it holds (a sparse file).
    std::size_t bucketCount = kInitialBucketCount;
    while (bucketCount <= static_cast<std::size_t>(m_count))
        bucketCount *= 2;
    m_buckets = static_cast<CDictEntry**>(std::calloc(bucketCount, sizeof(CDictEntry*)));
    CheckAllocation(m_buckets);
    m_bucketCount = bucketCount;
    // Until now every entry was appended to the chain; nothing is pending.
    for (CDictEntry* entry = m_lowest; entry; entry = entry->higher) {
        std::size_t length = 0;
        CDictEntry** bucket = &m_buckets[HashWord(entry->Word(), &length) & (m_bucketCount - 1)];
        entry->nextInBucket = *bucket;
        *bucket = entry;
    }
}

void CDictionary::RehashInto(std::size_t bucketCount)
{
    CDictEntry** newBuckets = static_cast<CDictEntry**>(std::calloc(bucketCount, sizeof(CDictEntry*)));
    CheckAllocation(newBuckets);
    // Every entry is either in the chain or pending. Walking those lists
    // visits the entries roughly in the order they were allocated, where a
    // walk over the buckets would miss the cache at nearly every entry.
    const auto move = [&](CDictEntry* entry) {
        std::size_t length = 0;
        CDictEntry** bucket = &newBuckets[HashWord(entry->Word(), &length) & (bucketCount - 1)];
        entry->nextInBucket = *bucket;
        *bucket = entry;
    };
    for (CDictEntry* entry = m_lowest; entry; entry = entry->higher)
        move(entry);
    for (CDictEntry* entry = m_pending; entry; entry = entry->higher)
        move(entry);
    std::free(m_buckets);
    m_buckets = newBuckets;
    m_bucketCount = bucketCount;
}

void CDictionary::Order()
{
    if (m_pendingCount > 0)
        MergePending();
    if (!m_positionsValid)
        RebuildPositions();
}

namespace {

// A pending entry with the start of its word, so that most comparisons of
// the sort need not look at the word itself.
struct SortItem
{
    std::uint64_t prefix;
    CDictEntry* entry;
};

bool operator<(const SortItem& left, const SortItem& right)
{
    if (left.prefix != right.prefix)
        return left.prefix < right.prefix;
    return CompareWords(left.entry->Word(), right.entry->Word()) < 0;
}

} // namespace

void CDictionary::MergePending()
{
    SortItem* sorted = static_cast<SortItem*>(std::malloc(m_pendingCount * sizeof(SortItem)));
    CheckAllocation(sorted);
    int count = 0;
    for (CDictEntry* entry = m_pending; entry; entry = entry->higher)
        sorted[count++] = {FoldedPrefix(entry->Word()), entry};
    std::sort(sorted, sorted + count);

    std::free(m_positions);
    m_positions = static_cast<CDictEntry**>(std::malloc(PositionSlots() * sizeof(CDictEntry*)));
    CheckAllocation(m_positions);

    // An ordinary merge of two ascending lists, noting every
    // kPositionStride-th entry on the way. The chain always outlasts the
    // pending entries, since its highest entry is above all of them.
    CDictEntry* chain = m_lowest;
    CDictEntry* last = nullptr;
    int position = 0;
    int next = 0;
    const std::uint64_t noPrefix = 0;
    std::uint64_t chainPrefix = FoldedPrefix(chain->Word());
    while (next < count) {
        if (next + 8 < count)
            __builtin_prefetch(sorted[next + 8].entry);
        CDictEntry* taken;
        if (sorted[next] < SortItem{chainPrefix, chain}) {
            taken = sorted[next++].entry;
        } else {
            taken = chain;
            chain = chain->higher;
            chainPrefix = chain ? FoldedPrefix(chain->Word()) : noPrefix;
        }
        taken->lower = last;
        if (last)
            last->higher = taken;
        else
            m_lowest = taken;
        last = taken;
        if (position % kPositionStride == 0)
            m_positions[position / kPositionStride] = taken;
        ++position;
    }
    last->higher = chain;
    chain->lower = last;
    for (; chain; chain = chain->higher, ++position) {
        if (position % kPositionStride == 0)
            m_positions[position / kPositionStride] = chain;
    }
    m_positionsValid = true;

    std::free(sorted);
    m_pending = nullptr;
    m_pendingCount = 0;
}

std::size_t CDictionary::PositionSlots() const
{
    return static_cast<std::size_t>((m_count + kPositionStride - 1) / kPositionStride);
}

void CDictionary::RebuildPositions()
{
    std::free(m_positions);
    m_positions = nullptr;
    if (m_count > 0) {
        m_positions = static_cast<CDictEntry**>(std::malloc(PositionSlots() * sizeof(CDictEntry*)));
        CheckAllocation(m_positions);
        int position = 0;
        for (CDictEntry* entry = m_lowest; entry; entry = entry->higher, ++position) {
            if (position % kPositionStride == 0)
                m_positions[position / kPositionStride] = entry;
        }
    }
    m_positionsValid = true;
}

void CDictionary::AddTranslation(CDictEntry* entry, const char* text)
{
    if (!entry)
        return;
    const std::size_t length = std::strlen(text);
    void* block = m_arena.AllocateAligned(sizeof(CTranslation) + length + 1);
    CTranslation* translation = static_cast<CTranslation*>(block);
    translation->next = nullptr;
    std::memcpy(reinterpret_cast<char*>(translation + 1), text, length + 1);
    if (entry->lastTranslation)
        entry->lastTranslation->next = translation;
    else
        entry->firstTranslation = translation;
    entry->lastTranslation = translation;
}

CDictEntry* CDictionary::EntryAt(int position)
{
    if (position < 0 || position >= m_count)
        return nullptr;
    Order();
    CDictEntry* entry = m_positions[position / kPositionStride];
    for (int step = position % kPositionStride; step > 0; --step)
        entry = entry->higher;
    return entry;
}

CDictEntry* CDictionary::NextEntry(CDictEntry* entry)
{
    if (!entry)
        return nullptr;
    if (m_pendingCount > 0)
        MergePending();
    return entry->higher;
}

char* CDictionary::CopyWord(const CDictEntry* entry) const
{
    return entry ? CopyToHeap(entry->Word()) : nullptr;
}

int CDictionary::SelectEntry(int position)
{
    m_selected = EntryAt(position);
    if (m_selected)
        return position;
    m_selected = EntryAt(0);
    return 0;
}

char* CDictionary::CopyTranslation(int position)
{
    if (!m_selected || position < 0)
        return nullptr;
    CTranslation* translation = m_selected->firstTranslation;
    int reached = 0;
    if (m_cursorEntry == m_selected && m_cursorTranslation && m_cursorPosition <= position) {
        translation = m_cursorTranslation;
        reached = m_cursorPosition;
    }
    for (; translation && reached < position; ++reached)
        translation = translation->next;
    if (!translation)
        return nullptr;
    m_cursorEntry = m_selected;
    m_cursorTranslation = translation;
    m_cursorPosition = reached;
    return CopyToHeap(translation->Text());
}

void CDictionary::ReportProgress(int value)
{
    if (m_progress)
        m_progress(value);
}

void CDictionary::DropIndex()
{
    std::free(m_buckets);
    m_buckets = nullptr;
    m_bucketCount = 0;
}

void CDictionary::FreeAll()
{
    m_arena.Release();
    std::free(m_buckets);
    std::free(m_positions);
    m_lowest = m_highest = m_selected = nullptr;
    m_count = 0;
    m_buckets = nullptr;
    m_bucketCount = 0;
    m_pending = nullptr;
    m_pendingCount = 0;
    m_positions = nullptr;
    m_positionsValid = false;
    m_cursorEntry = nullptr;
    m_cursorTranslation = nullptr;
    m_cursorPosition = 0;
}

std::size_t CDictionary::BytesReserved() const
{
    const std::size_t positions = m_positions ? PositionSlots() : 0;
    return m_arena.BytesReserved() + m_bucketCount * sizeof(CDictEntry*) + positions * sizeof(CDictEntry*) +
           m_fieldCapacity;
}
