#include "direction_store.h"

#include "notation/bracket_groups.h"
#include "text_pieces.h"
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
    // Only senses the writer orders need their words' evidence.
    const bool evidence = entry.sensesUnordered && entry.senses.Size() > 1;
    AppendBlockHead(m_scratch, entry.senses[0].facts, evidence);
    for (const CSense& sense : entry.senses) {
        if (sense.kind == CSenseKind::Definition && m_keepWords && m_keepDefinitionWords) {
            m_clauses.clear();
            ForEachClause(sense.words[0].text, [&](std::string_view clause) { m_clauses.push_back(clause); });
            AppendBlockItem(m_scratch, kTranslationLine, sense.line, evidence ? &sense.facts : nullptr,
                            m_clauses.size());
            for (const std::string_view clause : m_clauses)
                AppendBlockWord(m_scratch, clause, {});
            continue;
        }
        if (sense.kind != CSenseKind::Translation) {
            AppendBlockItem(m_scratch, kOtherLine, sense.line, evidence ? &sense.facts : nullptr);
            continue;
        }
        AppendBlockItem(m_scratch, kTranslationLine, sense.line, evidence ? &sense.facts : nullptr,
                        m_keepWords ? sense.words.Size() : 0);
        if (m_keepWords)
            for (const CEntryWord& word : sense.words)
                AppendBlockWord(m_scratch, word.text, word.lead);
    }
    m_scratch += '\0';
    const char* block = Keep(m_scratch);
    const std::uint32_t unranked = evidence ? kUnrankedSenses : 0;
    AddHeadword(entry.headword, block, kOwnHeadword, unranked);
    const bool alternatives = entry.otherKeysAre == COtherKeys::Alternatives;
    for (const COtherKey& other : entry.otherKeys)
        AddHeadword(other.text, block, alternatives ? kOwnHeadword : kOtherKey,
                    (alternatives ? kAlternative : 0) | unranked);
}

const char* CDirectionStore::StoreLine(std::string_view text)
{
    m_scratch.clear();
    FindLineFacts(text, m_facts);
    // BlockOfWord counts on a head of one byte: no opening.
    m_facts.openingLength = 0;
    AppendBlockHead(m_scratch, m_facts, false);
    AppendBlockItem(m_scratch, kOtherLine, text, nullptr);
    m_scratch += '\0';
    return Keep(m_scratch);
}

void CDirectionStore::AddHeadword(std::string_view word, const char* block, int rank, std::uint32_t flags)
{
    if (!m_lastWord || word != m_lastHeadword) {
        // Laid out as a block of one translation, which the inverse files
        // as such.
        m_lastWord = FirstBlockItem(StoreLine(word)).text.data();
        m_lastHeadword.assign(word);
    }
    AddRecord(m_lastWord, block, rank, flags);
}

void CDirectionStore::AddRecord(const char* word, const char* block, int rank, std::uint32_t flags)
{
    m_sorted = false;
    // Of spellings that differ only in case, the one that starts in lower
    // case comes first (house before House, essen before Essen): the word
    // a reader types, where the capital marks a proper noun or a noun made
    // of the verb or adjective.
    const bool capital = word[0] >= 'A' && word[0] <= 'Z';
    const auto number = static_cast<std::uint32_t>(m_records.size());
    // Room was made for the entries a reader expected; the keys beyond them
    // (abbreviations, verbs of phrases) grow it by a quarter, not twice
    // over: a million records are 28 MB.
    if (m_records.size() == m_records.capacity())
        m_records.reserve(m_records.capacity() + m_records.capacity() / 4 + 1024);
    m_records.push_back(CRecord{FoldedPrefix(word), word, block, PackRecordOrder(rank, capital, flags, number)});
}

void CDirectionStore::Sort()
{
    if (m_sorted)
        return;
    m_sorted = true;
    const auto rank = [](const CRecord& record) {
        return SortedOrder(record.order);
    };
    const auto less = [&](const CRecord& a, const CRecord& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // Senses of one word share their stored headword.
        const int order = CompareWordsAfterPrefix(a.word, b.word, a.prefix);
        return order != 0 ? order < 0 : rank(a) < rank(b);
    };
    // Records come in no useful order for the words: those lie all over
    // the arena, and every look at one is a cache miss. So the records are
    // sorted first by what they carry (prefix, then order), and only runs
    // that share a prefix of eight bytes look at their words, among
    // themselves.
    std::sort(m_records.begin(), m_records.end(), [&](const CRecord& a, const CRecord& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : rank(a) < rank(b);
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

std::size_t FindHeadword(const CDirectionStore::CRecords& records, const char* word, std::size_t from)
{
    const std::uint64_t prefix = FoldedPrefix(word);
    const auto found = std::lower_bound(records.begin() + static_cast<std::ptrdiff_t>(from), records.end(), word,
                                        [prefix](const CDirectionStore::CRecord& record, const char* wanted) {
                                            if (record.prefix != prefix)
                                                return record.prefix < prefix;
                                            return CompareWordsAfterPrefix(record.word, wanted, prefix) < 0;
                                        });
    if (found == records.end() || found->prefix != prefix || CompareWordsAfterPrefix(found->word, word, prefix) != 0)
        return records.size();
    return static_cast<std::size_t>(found - records.begin());
}

std::size_t HeadwordEnd(const CDirectionStore::CRecords& records, std::size_t first, std::size_t most)
{
    const CDirectionStore::CRecord& head = records[first];
    const std::size_t limit = most < records.size() - first ? first + most : records.size();
    std::size_t end = first + 1;
    while (end < limit && records[end].prefix == head.prefix &&
           CompareWordsAfterPrefix(records[end].word, head.word, head.prefix) == 0)
        ++end;
    return end;
}
