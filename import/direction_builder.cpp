#include "direction_builder.h"

#include "text_encoding.h"
#include "word_order.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// The loader reads lines through a buffer of 8192 bytes with its
// terminating zero; a longer line would be cut into pieces.
const std::size_t kMaxLineContent = 8190;
// A headword longer than this leaves too little of a line for translations.
const std::size_t kMaxHeadword = 1024;
// Groups up to this size find repeated translations by a linear scan.
const std::size_t kLinearDedupLimit = 32;

// How many records ahead Write asks for their texts.
const std::size_t kPrefetchAhead = 8;

const char kInvertible = 1;
const char kNotInvertible = 2;

const char* const kColonLookAlike = "\xE2\x88\xB6";  // U+2236 RATIO
const char* const kBarLookAlike = "\xC2\xA6";        // U+00A6 BROKEN BAR

// One translation of a block, with the position of the next.
struct CBlockItem
{
    char kind;
    const char* bare;
    const char* extra;
    const char* next;
};

CBlockItem ReadItem(const char* at)
{
    CBlockItem item{*at, nullptr, nullptr, nullptr};
    if (item.kind == 0)
        return item;
    item.bare = at + 1;
    item.extra = item.bare + std::strlen(item.bare) + 1;
    item.next = item.extra + std::strlen(item.extra) + 1;
    return item;
}

void TrimAppended(std::string& out, std::size_t start)
{
    while (out.size() > start && out.back() == ' ')
        out.pop_back();
    std::size_t first = start;
    while (first < out.size() && out[first] == ' ')
        ++first;
    out.erase(start, first - start);
}

} // namespace

namespace {

// Appends |text| to |out| with the characters the format cannot hold
// replaced, trimmed of spaces; returns the number of bytes appended.
std::size_t AppendCleaned(std::string& out, std::string_view text, bool headword, CImportStats& stats)
{
    const std::size_t start = out.size();
    // Whole stretches without a character to replace are copied at once.
    const char replaced = headword ? ':' : '|';
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t next = i;
        while (next < text.size() && text[next] != replaced &&
               (static_cast<unsigned char>(text[next]) > '\r' || static_cast<unsigned char>(text[next]) < '\n'))
            ++next;
        if (next == text.size()) {
            out.append(text.data() + i, text.size() - i);
            break;
        }
        out.append(text.data() + i, next - i);
        i = next;
        switch (text[i]) {
        case ':':
            out += kColonLookAlike;
            ++stats.colonsReplaced;
            break;
        case '|':
            out += kBarLookAlike;
            ++stats.barsReplaced;
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            [[fallthrough]];
        default:
            out += ' ';
            ++stats.lineBreaksReplaced;
            break;
        }
    }
    TrimAppended(out, start);
    return out.size() - start;
}

} // namespace

const char* CDirectionBuilder::StoreTranslations(const CTranslationText* texts, std::size_t count)
{
    m_scratch.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t itemStart = m_scratch.size();
        m_scratch += texts[i].invertible ? kInvertible : kNotInvertible;
        if (AppendCleaned(m_scratch, texts[i].bare, false, m_stats) == 0) {
            m_scratch.resize(itemStart);
            m_stats.Count(m_stats.transformations, "empty translations left out");
            continue;
        }
        m_scratch += '\0';
        AppendCleaned(m_scratch, texts[i].extra, false, m_stats);
        m_scratch += '\0';
    }
    if (m_scratch.empty())
        return nullptr;
    m_scratch += '\0';
    char* block = m_arena.Allocate(m_scratch.size());
    std::memcpy(block, m_scratch.data(), m_scratch.size());
    return block;
}

const char* CDirectionBuilder::StoreWord(std::string_view text)
{
    // Laid out as a block of one translation: kind, word, empty extra, end.
    m_scratch.assign(1, kInvertible);
    if (AppendCleaned(m_scratch, text, true, m_stats) == 0)
        return nullptr;
    m_scratch.append(3, '\0');
    char* stored = m_arena.Allocate(m_scratch.size());
    std::memcpy(stored, m_scratch.data(), m_scratch.size());
    return stored;
}

void CDirectionBuilder::AddRecord(const char* word, const char* translations, int rank)
{
    m_sorted = false;
    const auto number = static_cast<std::uint32_t>(m_records.size());
    m_records.push_back(CRecord{FoldedPrefix(word), word, translations,
                                (static_cast<std::uint32_t>(rank) << 31) | (number & 0x7FFFFFFFu)});
}

bool CDirectionBuilder::AddHeadword(std::string_view headword, const char* block, int rank)
{
    // Sources list the senses of a word as entries in a row: they share the
    // stored headword.
    if (m_lastWord && headword == m_lastHeadword) {
        AddRecord(m_lastWord, block, rank);
        return true;
    }
    const char* stored = StoreWord(headword);
    if (!stored)
        return false;
    m_lastHeadword.assign(headword);
    m_lastWord = stored + 1;
    AddRecord(m_lastWord, block, rank);
    return true;
}

bool CDirectionBuilder::AddEntry(std::string_view headword, const std::vector<CTranslationText>& translations)
{
    const char* block = StoreTranslations(translations.data(), translations.size());
    if (!block) {
        m_stats.Count(m_stats.skipped, "no translation");
        return false;
    }
    if (!AddHeadword(headword, block, kOwnHeadword)) {
        m_stats.Count(m_stats.skipped, "no headword");
        return false;
    }
    return true;
}

void CDirectionBuilder::InvertInto(CDirectionBuilder& reverse) const
{
    for (const CRecord& record : m_records) {
        if ((record.order >> 31) != kOwnHeadword)
            continue;
        const char* headBlock = record.word - 1;
        for (CBlockItem item = ReadItem(record.translations); item.kind != 0; item = ReadItem(item.next)) {
            if (item.kind != kInvertible)
                continue;
            if (std::strchr(item.bare, ':')) {
                reverse.AddHeadword(item.bare, headBlock, kOwnHeadword);
            } else {
                reverse.AddRecord(item.bare, headBlock, kOwnHeadword);
            }
        }
    }
}

void CDirectionBuilder::SortRecords()
{
    const auto less = [](const CRecord& a, const CRecord& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // Senses of one word share their stored headword.
        const int order = CompareWordsAfterPrefix(a.word, b.word, a.prefix);
        return order != 0 ? order < 0 : a.order < b.order;
    };
    // Sources that come nearly sorted are sorted faster by setting aside
    // the records that break the order, sorting those and merging them in.
    // Most dictd data is in no useful order, and then a plain sort is best.
    std::size_t descents = 0;
    for (std::size_t i = 1; i < m_records.size(); ++i)
        descents += less(m_records[i], m_records[i - 1]) ? 1 : 0;
    if (descents * 16 > m_records.size()) {
        // In no useful order, the words lie all over the arena and every
        // look at one is a cache miss. So the records are sorted first by
        // what they carry (prefix, then insertion), and only runs that share
        // a prefix of eight bytes look at their words, among themselves.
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
        return;
    }
    std::vector<CRecord> stragglers;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (kept == 0 || !less(m_records[i], m_records[kept - 1]))
            m_records[kept++] = m_records[i];
        else
            stragglers.push_back(m_records[i]);
    }
    std::sort(stragglers.begin(), stragglers.end(), less);
    m_records.resize(kept);
    m_records.insert(m_records.end(), stragglers.begin(), stragglers.end());
    std::inplace_merge(m_records.begin(), m_records.begin() + static_cast<std::ptrdiff_t>(kept), m_records.end(), less);
}

void CDirectionBuilder::Sort()
{
    if (!m_sorted)
        SortRecords();
    m_sorted = true;
}

std::size_t CDirectionBuilder::Write(std::FILE* file, const std::function<void(double)>& progress)
{
    Sort();

    std::size_t written = 0;
    std::string line;
    std::vector<const char*> seenBlocks;
    std::vector<std::pair<std::string_view, std::string_view>> seenTexts;
    std::unordered_set<std::string> seenSet;
    std::string key;
    const std::size_t total = m_records.size();
    std::size_t nextReport = 0;

    for (std::size_t first = 0; first < total;) {
        if (progress && first >= nextReport) {
            progress(static_cast<double>(first) / static_cast<double>(total));
            nextReport = first + 65536;
        }
        // Sorted records point all over the arena: asking for the words and
        // blocks a few records ahead hides most of the cache misses.
        if (first + kPrefetchAhead < total) {
            __builtin_prefetch(m_records[first + kPrefetchAhead].word);
            __builtin_prefetch(m_records[first + kPrefetchAhead].translations);
        }
        const CRecord& head = m_records[first];
        std::size_t end = first + 1;
        bool otherSpelling = false;
        while (end < total && m_records[end].prefix == head.prefix &&
               CompareWordsAfterPrefix(m_records[end].word, head.word, head.prefix) == 0) {
            otherSpelling = otherSpelling || (m_records[end].word != head.word && std::strcmp(m_records[end].word, head.word) != 0);
            ++end;
        }
        const std::string_view word(head.word);
        if (word.size() > kMaxHeadword) {
            m_stats.Count(m_stats.skipped, "headword longer than " + std::to_string(kMaxHeadword) + " bytes",
                          end - first);
            first = end;
            continue;
        }
        if (otherSpelling)
            m_stats.Count(m_stats.transformations, "headwords merged with a spelling that differs in letter case");

        seenBlocks.clear();
        seenTexts.clear();
        seenSet.clear();
        const std::size_t lineStart = word.size() + 3;
        line.assign(word);
        line += " : ";
        for (std::size_t r = first; r < end; ++r) {
            const char* block = m_records[r].translations;
            if (std::find(seenBlocks.begin(), seenBlocks.end(), block) != seenBlocks.end())
                continue;
            seenBlocks.push_back(block);
            for (CBlockItem item = ReadItem(block); item.kind != 0; item = ReadItem(item.next)) {
                const std::string_view bare(item.bare);
                const std::string_view extra(item.extra);
                bool repeated;
                if (seenTexts.size() < kLinearDedupLimit) {
                    repeated = std::find(seenTexts.begin(), seenTexts.end(), std::make_pair(bare, extra)) != seenTexts.end();
                    if (!repeated) {
                        seenTexts.emplace_back(bare, extra);
                        if (seenTexts.size() == kLinearDedupLimit)
                            for (const auto& [b, e] : seenTexts)
                                seenSet.insert(std::string(b) + '\0' + std::string(e));
                    }
                } else {
                    key.assign(bare);
                    key += '\0';
                    key += extra;
                    repeated = !seenSet.insert(key).second;
                }
                if (repeated) {
                    m_stats.Count(m_stats.transformations, "repeated translations of one headword merged");
                    continue;
                }
                std::size_t textLength = bare.size() + (extra.empty() ? 0 : 1 + extra.size());
                const bool lineEmpty = line.size() == lineStart;
                if (!lineEmpty && line.size() + 3 + textLength > kMaxLineContent) {
                    // Continues on a line of its own under the same headword,
                    // which the loader appends to the same entry.
                    line += '\n';
                    fwrite_unlocked(line.data(), 1, line.size(), file);
                    line.resize(lineStart - 3);
                    line += " : ";
                } else if (!lineEmpty) {
                    line += " | ";
                }
                const std::size_t room = kMaxLineContent - line.size();
                if (textLength > room) {
                    std::string whole(bare);
                    if (!extra.empty())
                        whole.append(" ").append(extra);
                    whole.resize(Utf8PrefixLength(whole, room));
                    while (!whole.empty() && whole.back() == ' ')
                        whole.pop_back();
                    line += whole;
                    m_stats.Count(m_stats.transformations, "translations shortened to fit a line of 8191 bytes");
                    continue;
                }
                line += bare;
                if (!extra.empty()) {
                    line += ' ';
                    line += extra;
                }
            }
        }
        line += '\n';
        fwrite_unlocked(line.data(), 1, line.size(), file);
        ++written;
        first = end;
    }
    if (progress)
        progress(1.0);
    return written;
}

std::size_t CDirectionBuilder::BytesReserved() const
{
    return m_arena.BytesReserved() + m_records.capacity() * sizeof(CRecord);
}
