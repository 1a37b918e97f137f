#include "direction_writer.h"

#include "dictionary.h"
#include "file_writer.h"
#include "order/case_variants.h"
#include "order/order.h"
#include "store/translation_block.h"
#include "text_encoding.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// The loader's buffer holds a line, its line feed and a terminating zero.
const std::size_t kMaxLineContent = kDictionaryLineBuffer - 2;
// Groups up to this size find repeated translations by a linear scan.
const std::size_t kLinearDedupLimit = 32;
// How many records ahead the merge asks for their texts.
const std::size_t kPrefetchAhead = 8;

// The line work: one headword's translations as lines the loader reads
// back whole, "headword : first | second", continued on further lines
// under the same headword where one would not fit.
class CLineBuilder
{
public:
    CLineBuilder(CFileWriter& out, CImportStats& stats) : m_out(out), m_stats(stats) {}

    void Start(std::string_view headword)
    {
        m_headword = headword;
        m_lineStart = headword.size() + 3;
        m_line.assign(headword);
        m_line += " : ";
    }

    void Add(std::string_view text)
    {
        const bool lineEmpty = m_line.size() == m_lineStart;
        if (!lineEmpty && m_line.size() + 3 + text.size() > kMaxLineContent) {
            // Continues on a line of its own under the same headword, which
            // the loader appends to the same entry.
            m_line += '\n';
            m_out.Write(m_line);
            m_line.resize(m_lineStart);
        } else if (!lineEmpty) {
            m_line += " | ";
        }
        const std::size_t room = kMaxLineContent - m_line.size();
        if (text.size() > room) {
            std::string_view shortened = text.substr(0, Utf8PrefixLength(text, room));
            while (!shortened.empty() && shortened.back() == ' ')
                shortened.remove_suffix(1);
            m_line += shortened;
            // Where a text is cut, the report says so, and where.
            m_stats.Count(CChange::TranslationsShortened, "under \"" + std::string(m_headword) + "\"");
            return;
        }
        m_line += text;
    }

    void Finish()
    {
        m_line += '\n';
        m_out.Write(m_line);
    }

private:
    CFileWriter& m_out;
    CImportStats& m_stats;
    std::string m_line;
    std::string_view m_headword;
    std::size_t m_lineStart = 0;
};

// The repeat work: whether a translation was written under the headword
// already. Most headwords have a few, which a scan finds fastest.
class CRepeatFilter
{
public:
    void Reset()
    {
        m_texts.clear();
        m_set.clear();
    }

    // Whether |text| came before since Reset; remembers it.
    bool Repeated(std::string_view text)
    {
        if (m_texts.size() >= kLinearDedupLimit) {
            m_key.assign(text);
            return !m_set.insert(m_key).second;
        }
        if (std::find(m_texts.begin(), m_texts.end(), text) != m_texts.end())
            return true;
        m_texts.push_back(text);
        if (m_texts.size() == kLinearDedupLimit)
            for (const std::string_view seen : m_texts)
                m_set.emplace(seen);
        return false;
    }

private:
    std::vector<std::string_view> m_texts;
    std::unordered_set<std::string> m_set;
    std::string m_key;
};

// The ordering work: the lines of one headword's records in the order to
// write them (order/order.h), each block once.
class CHeadwordLines
{
public:
    CHeadwordLines(const CDirectionStore::CRecords& records, const CDirectionStore* other)
        : m_records(records), m_back(other)
    {
    }

    void Reset()
    {
        m_seenBlocks.clear();
        m_seenBlockSet.clear();
    }

    // Calls |write| with each line of the records [first, end), in order.
    template <typename Write>
    void ForEach(std::size_t first, std::size_t end, Write write)
    {
        m_family.Reset(m_records, first, end);
        OrderEntries(m_records, first, end, m_family, m_back, m_order);
        for (const std::size_t r : m_order) {
            // A block filed twice under the headword (by two of an entry's
            // keys) is written once; a headword of many entries looks for
            // it in a set.
            const char* block = m_records[r].translations;
            if (m_seenBlocks.size() < kLinearDedupLimit) {
                if (std::find(m_seenBlocks.begin(), m_seenBlocks.end(), block) != m_seenBlocks.end())
                    continue;
                m_seenBlocks.push_back(block);
                if (m_seenBlocks.size() == kLinearDedupLimit)
                    m_seenBlockSet.insert(m_seenBlocks.begin(), m_seenBlocks.end());
            } else if (!m_seenBlockSet.insert(block).second) {
                continue;
            }
            OrderSenses(m_records[r], m_family, m_lines);
            for (const CBlockItem& item : m_lines)
                write(item.text);
        }
    }

private:
    const CDirectionStore::CRecords& m_records;
    CHeadwordFamily m_family;
    CBackTranslation m_back;
    std::vector<std::size_t> m_order;
    std::vector<const char*> m_seenBlocks;
    std::unordered_set<const char*> m_seenBlockSet;
    std::vector<CBlockItem> m_lines;
};

// Whether the records [first, end) or |variants| spell the headword of
// |first| otherwise.
bool SpelledOtherwise(const CDirectionStore::CRecords& records, std::size_t first, std::size_t end,
                      const std::vector<std::size_t>& variants)
{
    if (!variants.empty())
        return true;
    for (std::size_t r = first + 1; r < end; ++r)
        if (records[r].word != records[first].word && std::strcmp(records[r].word, records[first].word) != 0)
            return true;
    return false;
}

} // namespace

std::size_t WriteDirection(CDirectionStore& store, const CDirectionStore* other, CFileWriter& out,
                           const std::function<void(double)>& progress, CImportStats& stats)
{
    store.Sort();
    const auto& records = store.Records();

    std::size_t written = 0;
    CLineBuilder line(out, stats);
    CRepeatFilter repeats;
    CHeadwordLines lines(records, other);
    const std::size_t total = records.size();
    std::size_t nextReport = 0;
    CCaseVariants caseVariants(records);
    std::vector<std::size_t> variants;

    for (std::size_t first = 0; first < total;) {
        if (progress && first >= nextReport) {
            progress(static_cast<double>(first) / static_cast<double>(total));
            nextReport = first + 65536;
        }
        // Sorted records point all over the arena: asking for the words and
        // blocks a few records ahead hides most of the cache misses.
        if (first + kPrefetchAhead < total) {
            __builtin_prefetch(records[first + kPrefetchAhead].word);
            __builtin_prefetch(records[first + kPrefetchAhead].translations);
        }
        const std::size_t end = HeadwordEnd(records, first);
        if (caseVariants.Defer(first)) {
            first = end;
            continue;
        }
        caseVariants.TakeVariants(first, variants);
        const std::string_view word(records[first].word);
        if (word.size() > kMaxHeadword) {
            stats.Skip(CSkipReason::HeadwordTooLong, end - first);
            for (const std::size_t variant : variants)
                stats.Skip(CSkipReason::HeadwordTooLong, HeadwordEnd(records, variant) - variant);
            first = end;
            continue;
        }
        if (SpelledOtherwise(records, first, end, variants))
            stats.Count(CChange::SpellingsMerged);

        line.Start(word);
        repeats.Reset();
        lines.Reset();
        const auto writeLine = [&](std::string_view text) {
            if (repeats.Repeated(text))
                stats.Count(CChange::RepeatedTranslationsMerged);
            else
                line.Add(text);
        };
        // The headword's own records, then those of its spellings with
        // capitals beyond A to Z.
        lines.ForEach(first, end, writeLine);
        for (const std::size_t variant : variants)
            lines.ForEach(variant, HeadwordEnd(records, variant), writeLine);
        line.Finish();
        ++written;
        first = end;
    }
    if (progress)
        progress(1.0);
    return written;
}
