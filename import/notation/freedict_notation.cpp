#include "freedict_notation.h"

#include "bracket_groups.h"
#include "key_notation.h"
#include "labels.h"
#include "sense_numbers.h"
#include "text_pieces.h"

#include <cctype>

namespace {

// |text| without a sense number at its start ("1. ", "2) "), trimmed.
std::string_view WithoutSenseNumber(std::string_view text)
{
    const std::size_t number = SenseNumberLength(text);
    return number ? Trim(text.substr(number)) : text;
}

// Where the next bracket or slash of |item| is from |from| on, or its end. A
// plain loop: find_first_of calls memchr once per byte.
std::size_t NextSpecial(std::string_view item, std::size_t from)
{
    for (std::size_t i = from; i < item.size(); ++i)
        if (item[i] == '<' || item[i] == '[' || item[i] == '/')
            return i;
    return item.size();
}

} // namespace

void ParseHeadwordLine(std::string_view line, CHeadwordLine& parsed)
{
    line = WithoutSenseNumber(Trim(line));
    // Labels and JMdict's frequency tags before the word, in any order.
    for (;;) {
        std::string_view label;
        if (const std::size_t empty = EmptyLabelLength(line)) {
            line.remove_prefix(empty);
        } else if (const std::size_t tag = line.empty() ? 0 : PriorityTagLength(line, 0)) {
            ++parsed.tags;
            line = Trim(line.substr(tag));
        } else if (const std::size_t length = LeadingLabel(line, label)) {
            if (!parsed.label.empty())
                parsed.label += "; ";
            parsed.label.append(label);
            line.remove_prefix(length);
        } else {
            break;
        }
    }
    CNextByte closers(line, '>');
    CSlashedFinder slashed(line);
    std::string& headword = parsed.headword;
    headword.clear();
    std::size_t i = 0;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '[') {
            if (const std::size_t tag = PriorityTagLength(line, i)) {
                ++parsed.tags;
                i += tag - 1;
                continue;
            }
        }
        if (c == '/') {
            const std::size_t end = slashed.EndAt(i);
            if (end != std::string_view::npos) {
                const std::string_view inside = line.substr(i + 1, end - i - 2);
                if (line[i + 1] != '/' && line[end - 2] != '/' && IsAbbreviation(inside)) {
                    parsed.abbreviations.emplace_back(inside);
                    i = end - 1;
                    continue;
                }
                ++parsed.pronunciations;
                break;
            }
        }
        if (c == '<' && i > 0 && line[i - 1] == ' ' && closers.After(i - 1) != std::string_view::npos)
            break;
        headword += c;
    }
    // The last grammar group after the headword.
    const std::size_t open = line.rfind('<');
    if (open != std::string_view::npos && open >= i && open > 0 && line[open - 1] == ' ') {
        const std::size_t close = line.find('>', open);
        if (close != std::string_view::npos)
            parsed.grammar = Tidy(line.substr(open + 1, close - open - 1));
    }
    CloseUpBlanks(headword);
}

std::string HeadwordOfLine(std::string_view line)
{
    CHeadwordLine parsed;
    ParseHeadwordLine(line, parsed);
    return parsed.headword;
}

void ParseFreeDictWord(std::string_view item, CEntryWord& word, std::size_t& pronunciations)
{
    // Most items are a bare word or two; the rest is copied in runs up to
    // the next bracket or slash, which is where all the work is.
    if (NextSpecial(item, 0) == item.size()) {
        AssignTidy(word.text, WithoutSenseNumber(Trim(item)));
        return;
    }
    std::string bare;
    std::string grammar;
    std::string labels;
    bare.reserve(item.size());
    std::string abbreviations;
    CNextByte angles(item, '>');
    CNextByte squares(item, ']');
    CSlashedFinder slashed(item);
    for (std::size_t i = 0; i < item.size();) {
        const std::size_t special = NextSpecial(item, i);
        bare.append(item.data() + i, special - i);
        i = special;
        if (i == item.size())
            break;
        const char c = item[i];
        if (c == '<' || c == '[') {
            const std::size_t end = (c == '<' ? angles : squares).After(i);
            if (end != std::string_view::npos) {
                const std::string_view inside = Trim(item.substr(i + 1, end - i - 1));
                if (c == '<') {
                    const std::string_view first = Trim(inside.substr(0, inside.find(',')));
                    if (grammar.empty() && !first.empty())
                        AppendLabel(grammar, CLabelKind::Grammar, first);
                } else if (!inside.empty()) {
                    AppendLabel(labels, CLabelKind::Usage, inside);
                }
                i = end + 1;
                bare += ' ';
                continue;
            }
        }
        if (c == '/') {
            const std::size_t end = slashed.EndAt(i);
            if (end != std::string_view::npos) {
                const std::string_view inside = item.substr(i + 1, end - i - 2);
                if (item[i + 1] != '/' && item[end - 2] != '/' && IsAbbreviation(inside))
                    abbreviations.append(" (").append(inside).append(")");
                else
                    ++pronunciations;
                i = end;
                continue;
            }
        }
        bare += c;
        ++i;
    }
    word.text.assign(WithoutSenseNumber(Trim(bare)));
    CloseUpBlanks(word.text);
    // After what the reader found already.
    for (const std::string* part : {&grammar, &labels})
        if (!part->empty())
            word.label.append(word.label.empty() ? "" : " ").append(*part);
    if (!abbreviations.empty())
        word.label.append(word.label.empty() ? abbreviations.substr(1) : abbreviations);
}

std::string WithoutBraces(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != '{' && c != '}')
            out += c;
    return Tidy(out);
}

void ParseFreeDictEntry(CEntry& entry, bool headwordGrammar)
{
    std::size_t pronunciations = 0;
    for (CSense& sense : entry.senses) {
        if (sense.kind == CSenseKind::CrossReference) {
            if (!entry.keepExtras)
                continue;
            for (CEntryWord& word : sense.words) {
                std::erase_if(word.text, [](char c) { return c == '{' || c == '}'; });
                AssignTidy(word.text, word.text);
            }
            continue;
        }
        if (sense.kind != CSenseKind::Translation)
            continue;
        for (CEntryWord& word : sense.words)
            ParseFreeDictWord(word.text, word, pronunciations);
        sense.words.RemoveUnless([](const CEntryWord& word) { return !word.text.empty(); });
    }
    CHeadwordLine parsed;
    ParseHeadwordLine(entry.headword, parsed);
    entry.headword.swap(parsed.headword);
    entry.pronunciations += static_cast<std::uint32_t>(pronunciations + parsed.pronunciations);
    entry.tags += static_cast<std::uint32_t>(parsed.tags);
    if (!parsed.label.empty()) {
        AddNote(entry.notes, parsed.label);
        ++entry.headwordLabelsMoved;
    }
    for (std::string& abbreviation : parsed.abbreviations)
        entry.AddAbbreviation(std::move(abbreviation));
    if (headwordGrammar && !parsed.grammar.empty()) {
        entry.grammar.clear();
        AppendLabel(entry.grammar, CLabelKind::Grammar, parsed.grammar);
    }
}
