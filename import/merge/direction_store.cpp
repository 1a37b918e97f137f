#include "direction_store.h"

#include "translation_block.h"
#include "word_order.h"

#include <algorithm>
#include <cstring>

const char* CDirectionStore::Keep(const std::string& bytes)
{
    char* kept = m_arena.AllocateText(bytes.size());
    std::memcpy(kept, bytes.data(), bytes.size());
    return kept;
}

void CDirectionStore::Add(CEntry& entry)
{
    m_scratch.clear();
    for (const CSense& sense : entry.senses) {
        const char kind = sense.kind == CSenseKind::Translation ? kInvertible : kNotInvertible;
        for (const CEntryWord& word : sense.words)
            AppendBlockItem(m_scratch, kind, word.text, word.label);
    }
    m_scratch += '\0';
    const char* block = Keep(m_scratch);
    AddHeadword(entry.headword, block, kOwnHeadword);
    const int rank = entry.otherKeysAre == COtherKeys::Alternatives ? kOwnHeadword : kOtherKey;
    for (const std::string& key : entry.otherKeys)
        AddHeadword(key, block, rank);
}

const char* CDirectionStore::StoreTranslation(std::string_view text)
{
    m_scratch.clear();
    AppendBlockItem(m_scratch, kInvertible, text, {});
    m_scratch += '\0';
    return Keep(m_scratch);
}

void CDirectionStore::AddHeadword(std::string_view word, const char* block, int rank)
{
    if (!m_lastWord || word != m_lastHeadword) {
        // Laid out as a block of one translation, which the inverse files
        // as such.
        m_lastWord = ReadBlockItem(StoreTranslation(word)).text.data();
        m_lastHeadword.assign(word);
    }
    AddRecord(m_lastWord, block, rank);
}

void CDirectionStore::AddRecord(const char* word, const char* block, int rank)
{
    m_sorted = false;
    const auto number = static_cast<std::uint32_t>(m_records.size());
    m_records.push_back(
        CRecord{FoldedPrefix(word), word, block, (static_cast<std::uint32_t>(rank) << 31) | (number & 0x7FFFFFFFu)});
}

void CDirectionStore::Sort()
{
    if (m_sorted)
        return;
    m_sorted = true;
    const auto less = [](const CRecord& a, const CRecord& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // Senses of one word share their stored headword.
        const int order = CompareWordsAfterPrefix(a.word, b.word, a.prefix);
        return order != 0 ? order < 0 : a.order < b.order;
    };
    // Records come in no useful order for the words: those lie all over
    // the arena, and every look at one is a cache miss. So the records are
    // sorted first by what they carry (prefix, then order), and only runs
    // that share a prefix of eight bytes look at their words, among
    // themselves.
    std::sort(m_records.begin(), m_records.end(), [](const CRecord& a, const CRecord& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : a.order < b.order;
    });
    for (auto run = m_records.begin(); run != m_records.end();) {
        auto end = run + 1;
        while (end != m_records.end() && end->prefix == run->prefix)
            ++end;
        // A prefix that holds whole words holds them all alike.
        if (end - run > 1 && !PrefixHoldsWholeWord(run->prefix))
            std::sort(run, end, less);
        run = end;
    }
}

std::size_t CDirectionStore::BytesReserved() const
{
    return m_arena.BytesReserved() + m_records.capacity() * sizeof(CRecord);
}
