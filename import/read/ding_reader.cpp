#include "ding_reader.h"

#include "text_source.h"

#include <algorithm>

namespace {

// Ding lines may hold tabs too: this bid beats tab-separated text's.
CBid Bid(CSourceProbe& probe)
{
    return TextBid(probe, 2, LooksLikeDing);
}

template <typename Visit>
void SplitTopLevel(std::string_view text, char separator, Visit visit)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0)
            --depth;
        else if (c == separator && depth == 0) {
            visit(text.substr(start, i - start));
            start = i + 1;
        }
    }
    visit(text.substr(start));
}

// Splits at " | " (Ding's part separator, which never stands inside a part).
std::vector<std::string_view> DingParts(std::string_view side)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = side.find(" | ", start);
        if (bar == std::string_view::npos) {
            parts.push_back(side.substr(start));
            return parts;
        }
        parts.push_back(side.substr(start, bar - start));
        start = bar + 3;
    }
}

struct CDingWord
{
    std::string bare;  // what the list shows
    std::string label; // grammar and labels
    bool verb = false; // marked {v}, {vi}, {vt} or {vr}
};

CDingWord ParseDingWord(std::string_view text)
{
    CDingWord word;
    std::string bare;
    CNextByte braces(text, '}');
    CNextByte brackets(text, ']');
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            const std::size_t end = (c == '{' ? braces : brackets).After(i);
            if (end != std::string_view::npos) {
                const std::string_view inside = Trim(text.substr(i + 1, end - i - 1));
                if (!inside.empty()) {
                    if (c == '{' && (inside == "v" || inside == "vi" || inside == "vt" || inside == "vr"))
                        word.verb = true;
                    word.label += word.label.empty() ? "" : " ";
                    word.label += c == '{' ? '(' : '[';
                    word.label += inside;
                    word.label += c == '{' ? ')' : ']';
                }
                bare += ' ';
                i = end + 1;
                continue;
            }
        }
        bare += c;
        ++i;
    }
    word.bare = Tidy(bare);
    return word;
}

// The words of one Ding part, and whether any is a verb. Words that are
// empty once their grammar and labels are out are left out and counted.
std::vector<CDingWord> DingWords(std::string_view part, bool& anyVerb, CImportStats& stats)
{
    std::vector<CDingWord> words;
    anyVerb = false;
    SplitTopLevel(part, ';', [&](std::string_view alternative) {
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

// Fills |entry| with |from| as its keys and |to| as its senses.
void DingEntry(const std::vector<CDingWord>& from, const std::vector<CDingWord>& to, bool dropTo, CEntry& entry,
               CImportStats& stats)
{
    entry.Clear();
    entry.notation = CNotation::Ding;
    entry.otherKeysAre = COtherKeys::Alternatives;
    for (const CDingWord& word : from) {
        std::string_view key = word.bare;
        if (dropTo && key.size() > 3 && key.starts_with("to ")) {
            key.remove_prefix(3);
            stats.Count(CChange::ToDroppedBeforeVerbs);
        }
        if (entry.headword.empty())
            entry.headword.assign(key);
        else
            entry.otherKeys.emplace_back(key);
    }
    for (const CDingWord& word : to) {
        CEntryWord& translation = entry.senses.Add().words.Add();
        translation.text = word.bare;
        translation.label = word.label;
    }
}

CSourceInfo Read(const CSourceSpec& spec, CReadContext& context)
{
    const std::string text = ReadSourceText(*spec.text);
    CImportStats& stats = *context.stats;
    CEntry entry;
    entry.file = &spec.path;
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
            entry.position = CFilePosition::Line(number);
            DingEntry(leftWords, rightWords, false, entry, stats);
            context.sinks[0]->Add(entry);
            DingEntry(rightWords, leftWords, leftVerb || rightVerb, entry, stats);
            context.sinks[1]->Add(entry);
            filed = true;
        }
        if (left.size() != right.size())
            stats.Count(CChange::DingPartsWithoutCounterpartLeftOut, std::max(left.size(), right.size()) - pairs);
        if (!filed)
            stats.Skip(CSkipReason::NoDingPartWithBothSides);
    });
    stats.entriesRead.emplace_back(spec.path, entries);
    return TextSourceInfo(spec.path);
}

} // namespace

bool LooksLikeDing(const std::string& head)
{
    return AnyHeadLine(head, [](std::string_view line) { return line.find(" :: ") != std::string_view::npos; });
}

const CSourceFormat kDingFormat = {"Ding", true, Bid, Read};
