#include "ding_reader.h"

#include "ding_words.h"
#include "notation/bracket_groups.h"
#include "text_source.h"

#include <algorithm>

namespace {

// Ding lines may hold tabs too: this bid beats tab-separated text's.
CBid Bid(CSourceProbe& probe)
{
    return TextBid(probe, 2, LooksLikeDing);
}

// Splits at " | " (Ding's part separator, which never stands inside a part).
std::vector<std::string_view> DingParts(std::string_view side)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = side.find(" | ", start);
        if (bar == std::string_view::npos) {
            // A side without a bar comes back as one part, and an empty side as one empty part, so
            // the result is never empty.
            parts.push_back(side.substr(start));
            return parts;
        }
        parts.push_back(side.substr(start, bar - start));
        start = bar + 3;
    }
}

// The words of one Ding part, and whether any is a verb. Words that are
// empty once their grammar and labels are out are left out and counted.
std::vector<CDingWord> DingWords(std::string_view part, bool& anyVerb, CImportStats& stats)
{
    std::vector<CDingWord> words;
    anyVerb = false;
    SplitTopLevel(part, TokenClass::Semicolon, [&](std::string_view alternative) {
        CDingWord word = ParseDingWord(alternative);
        if (word.bare.empty()) {
            stats.Count(CChange::EmptyDingWordsLeftOut);
            return;
        }
        anyVerb = anyVerb || word.verb;
        words.push_back(std::move(word));
    });
    return words;
}

// Fills |entry| with |key| as its headword and |to| as its one sense.
// The key's grammar and labels, a label before it and its abbreviations go
// into the line; its abbreviations and other spellings are headwords too.
void DingEntry(const CDingWord& key, const std::vector<CDingWord>& to, bool dropTo, CEntry& entry, CImportStats& stats)
{
    entry.Clear();
    entry.otherKeysAre = COtherKeys::Variants;
    std::string_view headword = key.bare;
    if (dropTo && headword.size() > 3 && headword.starts_with("to ")) {
        headword.remove_prefix(3);
        stats.Count(CChange::ToDroppedBeforeVerbs);
    }
    std::string_view label;
    if (const std::size_t length = LeadingLabel(headword, label)) {
        AddNote(entry.notes, label);
        headword.remove_prefix(length);
        stats.Count(CChange::HeadwordLabelsMoved);
    }
    entry.headword.assign(headword);
    entry.grammar = key.label;
    AddDingKeys(key, entry);
    CSense& sense = entry.senses.Add();
    for (const CDingWord& word : to)
        SetTranslationWord(word, sense.words.Add());
}

CSourceInfo Read(const CSourcePlan& plan, CReadContext& context)
{
    const std::string text = ReadSourceText(*plan.text, *context.stats);
    CImportStats& stats = *context.stats;
    CEntry entry;
    entry.file = &plan.path;
    std::size_t entries = 0;
    ForEachTextLine(text, context, [&](std::string_view line, std::size_t number) {
        ++entries;
        const std::size_t separator = line.find(" :: ");
        if (separator == std::string_view::npos) {
            stats.Skip(CSkipReason::LineWithoutDingSeparator);
            return;
        }
        const std::vector<std::string_view> left = DingParts(line.substr(0, separator));
        const std::vector<std::string_view> right = DingParts(line.substr(separator + 4));
        const std::size_t pairs = std::min(left.size(), right.size());
        bool filed = false;
        for (std::size_t i = 0; i < pairs; ++i) {
            bool leftVerb = false;
            bool rightVerb = false;
            const std::vector<CDingWord> leftWords = DingWords(left[i], leftVerb, stats);
            const std::vector<CDingWord> rightWords = DingWords(right[i], rightVerb, stats);
            if (leftWords.empty() || rightWords.empty()) {
                stats.Count(CChange::DingPartsWithEmptySideLeftOut);
                continue;
            }
            for (const CDingWord& key : leftWords) {
                DingEntry(key, rightWords, false, entry, stats);
                entry.position = CFilePosition::Line(number);
                context.sinks[0]->Add(entry);
            }
            for (const CDingWord& key : rightWords) {
                DingEntry(key, leftWords, leftVerb || rightVerb, entry, stats);
                entry.position = CFilePosition::Line(number);
                context.sinks[1]->Add(entry);
            }
            filed = true;
        }
        if (left.size() != right.size())
            stats.Count(CChange::DingPartsWithoutCounterpartLeftOut, std::max(left.size(), right.size()) - pairs);
        if (!filed)
            stats.Skip(CSkipReason::NoDingPartWithBothSides);
    });
    stats.entriesRead.emplace_back(plan.path, entries);
    return TextSourceInfo(plan.path);
}

} // namespace

bool LooksLikeDing(const std::string& head)
{
    return AnyHeadLine(head, [](std::string_view line) { return line.find(" :: ") != std::string_view::npos; });
}

const CSourceFormat kDingFormat = {"Ding", true, Bid, Read};
