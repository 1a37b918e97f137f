#include "direction_writer.h"

#include "file_writer.h"
#include "order/case_variants.h"
#include "order/order.h"
#include "store/translation_block.h"
#include "text_encoding.h"
#include "word_order.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// The loader reads lines through a buffer of 8192 bytes with its
// terminating zero; a longer line would be cut into pieces.
const std::size_t kMaxLineContent = 8190;
// Groups up to this size find repeated translations by a linear scan.
const std::size_t kLinearDedupLimit = 32;
// How many records ahead the merge asks for their texts.
const std::size_t kPrefetchAhead = 8;

} // namespace

std::size_t WriteDirection(CDirectionStore& store, const CDirectionStore* other, CFileWriter& out,
                           const std::function<void(double)>& progress, CImportStats& stats)
{
    store.Sort();
    const auto& records = store.Records();

    std::size_t written = 0;
    std::string line;
    std::vector<const char*> seenBlocks;
    std::vector<std::string_view> seenTexts;
    std::unordered_set<std::string> seenSet;
    std::string key;
    std::vector<std::size_t> order;
    std::vector<CBlockItem> blockLines;
    CHeadwordFamily family;
    CBackTranslation back(other);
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
        const CDirectionStore::CRecord& head = records[first];
        const std::size_t end = HeadwordEnd(records, first);
        if (caseVariants.Defer(first)) {
            first = end;
            continue;
        }
        caseVariants.TakeVariants(first, variants);
        bool otherSpelling = !variants.empty();
        for (std::size_t r = first + 1; r < end && !otherSpelling; ++r)
            otherSpelling = records[r].word != head.word && std::strcmp(records[r].word, head.word) != 0;
        const std::string_view word(head.word);
        if (word.size() > kMaxHeadword) {
            stats.Skip(CSkipReason::HeadwordTooLong, end - first);
            for (const std::size_t variant : variants)
                stats.Skip(CSkipReason::HeadwordTooLong, HeadwordEnd(records, variant) - variant);
            first = end;
            continue;
        }
        if (otherSpelling)
            stats.Count(CChange::SpellingsMerged);

        seenBlocks.clear();
        seenTexts.clear();
        seenSet.clear();
        const std::size_t lineStart = word.size() + 3;
        line.assign(word);
        line += " : ";
        // The headword's own records, then those of its spellings with
        // capitals beyond A to Z.
        const auto writeHeadword = [&](std::size_t from, std::size_t to) {
            family.Reset(records, from, to);
            OrderEntries(records, from, to, family, back, order);
            for (const std::size_t r : order) {
                const char* block = records[r].translations;
                if (std::find(seenBlocks.begin(), seenBlocks.end(), block) != seenBlocks.end())
                    continue;
                seenBlocks.push_back(block);
                OrderSenses(records[r], family, blockLines);
                for (const CBlockItem& item : blockLines) {
                    const std::string_view text = item.text;
                    bool repeated;
                    if (seenTexts.size() < kLinearDedupLimit) {
                        repeated = std::find(seenTexts.begin(), seenTexts.end(), text) != seenTexts.end();
                        if (!repeated) {
                            seenTexts.push_back(text);
                            if (seenTexts.size() == kLinearDedupLimit)
                                for (const std::string_view seen : seenTexts)
                                    seenSet.emplace(seen);
                        }
                    } else {
                        key.assign(text);
                        repeated = !seenSet.insert(key).second;
                    }
                    if (repeated) {
                        stats.Count(CChange::RepeatedTranslationsMerged);
                        continue;
                    }
                    const bool lineEmpty = line.size() == lineStart;
                    if (!lineEmpty && line.size() + 3 + text.size() > kMaxLineContent) {
                        // Continues on a line of its own under the same headword,
                        // which the loader appends to the same entry.
                        line += '\n';
                        out.Write(line);
                        line.resize(lineStart - 3);
                        line += " : ";
                    } else if (!lineEmpty) {
                        line += " | ";
                    }
                    const std::size_t room = kMaxLineContent - line.size();
                    if (text.size() > room) {
                        std::string_view shortened = text.substr(0, Utf8PrefixLength(text, room));
                        while (!shortened.empty() && shortened.back() == ' ')
                            shortened.remove_suffix(1);
                        line += shortened;
                        stats.Count(CChange::TranslationsShortened);
                        continue;
                    }
                    line += text;
                }
            }
        };
        writeHeadword(first, end);
        for (const std::size_t variant : variants)
            writeHeadword(variant, HeadwordEnd(records, variant));
        line += '\n';
        out.Write(line);
        ++written;
        first = end;
    }
    if (progress)
        progress(1.0);
    return written;
}
