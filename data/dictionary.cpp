/*
 * Builds one direction's word list in the arena and serves reads from it. InsertWord hands new
 * entries to the chain, directly or through its pending list, and AddTranslation grows the block
 * written last or links a further run into the entry's ring. Reads by position or neighbour settle
 * the order first, so const members may change the chain and the position table. m_open and
 * m_cursor are shortcuts into the arena, which FreeAll resets.
 */
#include "dictionary.h"

#include "text_helpers.h"
#include "word_order.h"

#include <cstring>
#include <new>

CDictionary::CDictionary()
    : m_selected(nullptr), m_fileSize(0), m_progress(nullptr), m_count(0), m_bytesRead(0), m_index(m_arena),
      m_chain(m_arena),
      m_positions(m_arena), m_open{nullptr, nullptr, 0, nullptr}, m_cursor{
                                                                      nullptr,
                                                                      CTranslationWalk(m_arena, m_lastRuns, nullptr), 0}
{
}

CDictionary::~CDictionary()
{
    FreeAll();
}

CDictEntry* CDictionary::NewEntry(const char* word, std::size_t length, ArenaRef* ref)
{
    char* block = m_arena.Allocate(sizeof(CDictEntry) + length + 1, ref);
    if (!block)
        return nullptr;
    CDictEntry* entry = reinterpret_cast<CDictEntry*>(block);
    entry->SetHigher(0);
    entry->count = 0;
    char* text = block + sizeof(CDictEntry);
    std::memcpy(text, word, length);
    text[length] = '\0';
    // Leaves the new entry's block open, so translations added next lie right behind the headword.
    m_open = {entry, &entry->count, kMaxEntryTranslations, text + length + 1};
    return entry;
}

CDictEntry* CDictionary::InsertWord(const char* word)
{
    return InsertWord(word, std::strlen(word));
}

CDictEntry* CDictionary::InsertWord(const char* word, std::size_t length)
{
    // Stays 0 for an empty store, which sends the first word down the append path below.
    int highestOrder = 0;
    if (const ArenaRef highestRef = m_chain.Highest()) {
        CDictEntry* highest = Entry(highestRef);
        highestOrder = CompareWords(highest->Word(), word);
        if (highestOrder == 0)
            return highest;
        // The index must take in the entries already stored, chained and pending, before it can
        // tell whether this word is new.
        if (highestOrder > 0 && !m_index.IsBuilt())
            m_index.Build(CWordIndex::SlotsFor(static_cast<std::size_t>(m_count)), m_chain.Lowest(), m_chain.Pending());
    }
    // A word in order needs no hash until the index exists.
    std::uint64_t hash = 0;
    if (m_index.IsBuilt()) {
        std::size_t hashed = 0;
        hash = HashWord(word, &hashed);
        // A word above the highest is new without a look-up; its hash is still needed for Add.
        if (highestOrder > 0) {
            if (const ArenaRef existing = m_index.Find(word, hash))
                return Entry(existing);
        }
    }
    ArenaRef ref = 0;
    CDictEntry* entry = NewEntry(word, length, &ref);
    if (!entry)
        return nullptr;
    if (m_index.IsBuilt()) {
        const std::size_t entries = static_cast<std::size_t>(m_count);
        if (m_index.IsFull(entries))
            m_index.Grow(m_index.GrownSlotCount(entries, ExpectedEntries()));
        m_index.Add(ref, hash);
    }
    ++m_count;
    // Pending entries are all below the highest entry, which only ever rises,
    // so a word above it can be neither equal to one of them nor below one.
    if (highestOrder <= 0) {
        m_chain.Append(ref);
        m_positions.Append(ref, m_count - 1);
    } else {
        m_chain.AddPending(ref);
        m_positions.MarkStale();
    }
    return entry;
}

double CDictionary::ExpectedEntries() const
{
    if (m_fileSize <= 0 || m_bytesRead <= 0)
        return 0;
    // For example, 1,000 entries after 2,000 of 10,000 bytes give an estimate of 5,000. The
    // product is formed in double, so large files cannot overflow it.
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
    if (entry)
        AddTranslation(entry, text, std::strlen(text));
}

void CDictionary::AddTranslation(CDictEntry* entry, const char* text, std::size_t length)
{
    if (!entry)
        return;
    const std::size_t size = length + 1;
    // The entry's last run grows in place while nothing came after it.
    if (entry == m_open.entry && *m_open.count < m_open.limit && m_arena.Extend(m_open.end, size)) {
        // The count was tested before Extend, so a full run claims no bytes: an entry's 128th
        // translation goes to a further run even when nothing follows its block.
        std::memcpy(m_open.end, text, length);
        m_open.end[length] = '\0';
        m_open.end += size;
        ++*m_open.count;
        return;
    }
    ArenaRef ref = 0;
    char* block = m_arena.Allocate(sizeof(CTranslationRun) + size, &ref);
    if (!block)
        return;
    CTranslationRun* run = reinterpret_cast<CTranslationRun*>(block);
    run->count = 1;
    std::memcpy(block + sizeof(CTranslationRun), text, length);
    block[sizeof(CTranslationRun) + length] = '\0';
    // The new run becomes the ring's last: it names the first, and the one
    // that was last names it.
    if (entry->HasFurtherRuns()) {
        // With a ring of A and B and B last, C takes over B's link to A before B is pointed at C;
        // in the other order the way back to A would be lost.
        ArenaRef& last = m_lastRuns[entry];
        CTranslationRun* lastRun = ResolveRun(m_arena, last);
        run->SetNext(lastRun->Next());
        lastRun->SetNext(ref);
        last = ref;
    } else {
        // A lone run is both first and last, so it names itself.
        run->SetNext(ref);
        try {
            m_lastRuns.emplace(entry, ref);
        } catch (const std::bad_alloc&) {
            CheckAllocation(nullptr);
        }
        // Set after the map holds the ring, because NextRun looks there once it sees this bit.
        entry->count |= kHasFurtherRuns;
    }
    m_open = {entry, &run->count, kMaxRunTranslations, block + sizeof(CTranslationRun) + size};
}

CDictEntry* CDictionary::EntryAt(int position) const
{
    if (position < 0 || position >= m_count)
        return nullptr;
    Order();
    return Entry(m_positions.Find(position));
}

CDictEntry* CDictionary::NextEntry(CDictEntry* entry) const
{
    if (!entry)
        return nullptr;
    // An entry still pending uses its higher link for the pending list, so the merge must come
    // before the link is read. The position table is not needed here.
    if (m_chain.HasPending())
        m_chain.MergePending(m_positions, m_count);
    const ArenaRef higher = entry->Higher();
    return higher ? Entry(higher) : nullptr;
}

CDictEntry* CDictionary::PreviousEntry(CDictEntry* entry) const
{
    if (!entry)
        return nullptr;
    Order();
    const ArenaRef lower = m_positions.FindLower(entry);
    return lower ? Entry(lower) : nullptr;
}

CTranslationWalk CDictionary::TranslationsOf(const CDictEntry* entry) const
{
    return CTranslationWalk(m_arena, m_lastRuns, entry);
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
    CTranslationWalk walk(m_arena, m_lastRuns, m_selected);
    int reached = 0;
    // The cursor only helps forwards: standing at 3, a request for 4 takes one step, while one for
    // 2 starts again from 0.
    if (m_cursor.entry == m_selected && m_cursor.position <= position) {
        walk = m_cursor.walk;
        reached = m_cursor.position;
    }
    for (; !walk.AtEnd() && reached < position; ++reached)
        walk.Next();
    if (walk.AtEnd())
        return nullptr;
    // Stored only on a hit, so the cursor rests on a real translation and can still go on to ones
    // added later.
    m_cursor = {m_selected, walk, reached};
    return CopyText(walk.Text(), std::strlen(walk.Text()));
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
    // An empty chain: the table is current for it.
    m_positions.Begin(0);
    m_chain.Clear();
    // The selection, the open run and the cursor point into the memory just released.
    m_selected = nullptr;
    m_count = 0;
    m_open = {nullptr, nullptr, 0, nullptr};
    // Swapping with an empty map also gives back the bucket table, which clear() may keep.
    CLastRuns().swap(m_lastRuns);
    m_cursor = {nullptr, CTranslationWalk(m_arena, m_lastRuns, nullptr), 0};
}

std::size_t CDictionary::BytesReserved() const
{
    // A node of the table of last runs holds its key, value and link.
    const std::size_t lastRuns = m_lastRuns.size() * (sizeof(CLastRuns::value_type) + sizeof(void*)) +
                                 m_lastRuns.bucket_count() * sizeof(void*);
    return m_arena.BytesReserved() + m_index.BytesReserved() + m_positions.BytesReserved() + lastRuns;
}
