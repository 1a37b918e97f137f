/*
 * Reads a dictd entry of FreeDict's in two passes. The first files the headword line and then one
 * sense for each line that isn't blank, its kind judged from indentation, a leading quote or a
 * label before a colon. The second takes apart the notation left inside those parts. The line
 * classifier and the word splitter are shared with the other FreeDict readers.
 */
#include "freedict_body.h"

#include "notation/bracket_groups.h"
#include "notation/freedict_notation.h"
#include "notation/sense_numbers.h"
#include "text_lines.h"
#include "text_pieces.h"

#include <cctype>

CSenseKind ClassifyFreeDictLine(std::string_view line, std::string_view& content)
{
    std::size_t indent = 0;
    while (indent < line.size() && line[indent] == ' ')
        ++indent;
    content = Trim(line);
    // A blank line has no kind of its own, so callers must check |content| for emptiness before
    // they use the result.
    if (content.empty())
        return CSenseKind::Translation;
    if (indent >= 2 && content.front() == '"')
        return CSenseKind::Example;
    // A label: a capitalised word or two and a colon, or FreeDict's "see:".
    const std::size_t colon = content.find(':');
    // Without indentation only "see:" counts, so a translation that holds a colon isn't taken for
    // a label. The size check comes before the look at the character after the colon.
    if (colon != std::string_view::npos && colon > 0 && colon <= 20 && colon + 1 < content.size() &&
        content[colon + 1] == ' ' && (indent >= 1 || content.starts_with("see:"))) {
        const std::string_view label = content.substr(0, colon);
        bool labelLike = std::isalpha(static_cast<unsigned char>(label.front()));
        // One digit, bracket or comma before the colon makes the line a translation again.
        for (const char c : label)
            labelLike = labelLike && (std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '.');
        if (labelLike) {
            const std::string_view value = Trim(content.substr(colon + 1));
            if (label == "Note" || label == "Notes") {
                content = value;
                return CSenseKind::Note;
            }
            // Here and for other labels |content| keeps the label: "Synonyms: {cat}" is passed on
            // whole, while "Note: Tier" gives "Tier".
            if (value.find('{') != std::string_view::npos || label == "see" || label == "See" ||
                label.starts_with("Synonym") || label.starts_with("Antonym"))
                return CSenseKind::CrossReference;
            return CSenseKind::Note;
        }
    }
    return CSenseKind::Translation;
}

void AddFreeDictWords(std::string_view line, CSense& sense)
{
    SplitOutsideBrackets(line, TokenClass::Brackets, TokenClass::Comma | TokenClass::Semicolon,
                         [&](std::string_view word) { sense.words.Add().text.assign(word); });
}

namespace {

// The parts as the entry writes them, each filed where it belongs.
void ReadParts(std::string_view body, CEntry& entry)
{
    CTextLines lines(body);
    std::string_view line;
    if (!lines.Next(line))
        return;
    // The whole line for now, with pronunciation and grammar still in it; the second pass needs
    // them there.
    entry.headword.assign(line);
    // The number of the last numbered sense: the next may have more digits
    // than a number standing alone is taken for ("1000. " after "999. ").
    std::uint64_t numbered = 0;
    while (lines.Next(line)) {
        std::string_view content;
        const CSenseKind kind = ClassifyFreeDictLine(line, content);
        if (content.empty())
            continue;
        CSense& sense = entry.senses.Add();
        sense.kind = kind;
        if (kind != CSenseKind::Translation) {
            // Kept as one word, since commas in an example or note don't separate translations.
            sense.words.Add().text.assign(content);
            continue;
        }
        // The roman numeral stands before the arabic one, so it has to go first.
        if (const std::size_t roman = RomanNumberLength(content))
            content = Trim(content.substr(roman));
        std::size_t number = SenseNumberLength(content);
        if (number == 0)
            number = SenseNumberLength(content, numbered + 1);
        if (number > 0) {
            // Must run while |content| still starts with its digits; the value decides which
            // number the next line may carry.
            LeadingDigits(content, numbered);
            content = Trim(content.substr(number));
        }
        AddFreeDictWords(content, sense);
    }
}

} // namespace

void ReadFreeDictBody(std::string_view body, CEntry& entry)
{
    ReadParts(body, entry);
    // Then FreeDict's notation inside them, taken apart.
    ParseFreeDictEntry(entry, false);
}
