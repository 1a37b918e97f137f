#include "dictionary.h"

#include "text_helpers.h"
#include "word_order.h"

#include <cstring>

CDictionary::CDictionary()
    : m_selected(nullptr), m_fileSize(0), m_progress(nullptr), m_count(0), m_bytesRead(0),
      m_cursor{nullptr, nullptr, 0}
{
}

CDictionary::~CDictionary()
{
    FreeAll();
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
    if (CDictEntry* highest = m_chain.Highest()) {
        highestOrder = CompareWords(highest->Word(), word);
        if (highestOrder == 0)
            return highest;
        if (highestOrder > 0 && !m_index.IsBuilt())
            m_index.Rehash(CWordIndex::BucketsFor(static_cast<std::size_t>(m_count)), m_chain.Lowest(), nullptr);
    }
    // A word in order needs no hash until the index exists.
    std::size_t length = 0;
    std::uint64_t hash = 0;
    if (m_index.IsBuilt()) {
        hash = HashWord(word, &length);
        if (highestOrder > 0) {
            if (CDictEntry* existing = m_index.Find(word, hash))
                return existing;
        }
    } else {
        length = std::strlen(word);
    }
    CDictEntry* entry = NewEntry(word, length);
    if (m_index.IsBuilt()) {
        const std::size_t entries = static_cast<std::size_t>(m_count);
        if (m_index.IsFull(entries))
            m_index.Rehash(m_index.GrownBucketCount(entries, ExpectedEntries()), m_chain.Lowest(), m_chain.Pending());
        m_index.Add(entry, hash);
    }
    ++m_count;
    m_positions.MarkStale();
    // Pending entries are all below the highest entry, which only ever rises,
    // so a word above it can be neither equal to one of them nor below one.
    if (highestOrder <= 0)
        m_chain.Append(entry);
    else
        m_chain.AddPending(entry);
    return entry;
}

double CDictionary::ExpectedEntries() const
{
    if (m_fileSize <= 0 || m_bytesRead <= 0)
        return 0;
    return static_cast<double>(m_count) * static_cast<double>(m_fileSize) / static_cast<double>(m_bytesRead);
}

void CDictionary::Order() const
{
    if (m_chain.HasPending())
        m_chain.MergePending(m_positions, m_count);
    if (!m_positions.IsCurrent())
        m_positions.Rebuild(m_chain.Lowest(), m_count);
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

CDictEntry* CDictionary::EntryAt(int position) const
{
    if (position < 0 || position >= m_count)
        return nullptr;
    Order();
    return m_positions.Find(position);
}

CDictEntry* CDictionary::NextEntry(CDictEntry* entry) const
{
    if (!entry)
        return nullptr;
    if (m_chain.HasPending())
        m_chain.MergePending(m_positions, m_count);
    return entry->higher;
}

CDictEntry* CDictionary::PreviousEntry(CDictEntry* entry) const
{
    if (!entry)
        return nullptr;
    if (m_chain.HasPending())
        m_chain.MergePending(m_positions, m_count);
    return entry->lower;
}

CTranslationWalk CDictionary::TranslationsOf(const CDictEntry* entry) const
{
    return CTranslationWalk(entry ? entry->firstTranslation : nullptr);
}

char* CDictionary::CopyWord(const CDictEntry* entry) const
{
    return entry ? CopyText(entry->Word(), std::strlen(entry->Word())) : nullptr;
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
    if (m_cursor.entry == m_selected && m_cursor.translation && m_cursor.position <= position) {
        translation = m_cursor.translation;
        reached = m_cursor.position;
    }
    for (; translation && reached < position; ++reached)
        translation = translation->next;
    if (!translation)
        return nullptr;
    m_cursor = {m_selected, translation, reached};
    return CopyText(translation->Text(), std::strlen(translation->Text()));
}

void CDictionary::ReportProgress(int value)
{
    if (m_progress)
        m_progress(value);
}

void CDictionary::FreeAll()
{
    m_arena.Release();
    m_index.Clear();
    m_positions.Clear();
    m_chain.Clear();
    m_selected = nullptr;
    m_count = 0;
    m_cursor = {nullptr, nullptr, 0};
}

std::size_t CDictionary::BytesReserved() const
{
    return m_arena.BytesReserved() + m_index.BytesReserved() + m_positions.BytesReserved();
}
