// WordNet:
//
//   bale
//       n 1: a large bundle bound for storage or transport
//       2: a city in northwestern Switzerland [syn: {Basel}, {Basle},
//          {Bale}]
//       v 1: make into a bale; "bale hay"
//
// A sense starts with its number, and with its part of speech where that
// changes; wrapped lines are indented further. Examples in double quotes
// follow the definition after "; ", then "[syn: …]", "[ant: …]" and the
// like.

#include "definition_body.h"

#include "labels.h"
#include "notation/notation_tokens.h"
#include "notation/sense_numbers.h"
#include "text_lines.h"
#include "text_pieces.h"

namespace {

// Adds one sense's text: the definition, then its examples and
// references as senses of their own kinds.
void AddSense(std::string_view text, std::string_view pos, CEntry& entry)
{
    // References in brackets at the end: "[syn: {a}, {b}]".
    std::string_view references;
    std::size_t bracket = std::string_view::npos;
    CNotationTokens tokens(text, TokenClass::Square);
    for (CNotationToken token; bracket == std::string_view::npos && tokens.Next(token);) {
        if (!token.Opens(CBracket::Square) || token.at == 0 || text[token.at - 1] != ' ')
            continue;
        std::size_t i = token.End();
        while (i < text.size() && text[i] >= 'a' && text[i] <= 'z')
            ++i;
        if (i > token.End() && i < text.size() && text[i] == ':')
            bracket = token.at - 1;
    }
    if (bracket != std::string_view::npos) {
        references = text.substr(bracket + 1);
        text = Trim(text.substr(0, bracket));
    }
    // Examples: quoted, after "; ".
    std::string_view examples;
    const std::size_t quote = text.find("; \"");
    if (quote != std::string_view::npos) {
        examples = text.substr(quote + 2);
        text = Trim(text.substr(0, quote));
    }
    if (CSense* sense = AddTextSense(entry, CSenseKind::Definition, text); sense && !pos.empty())
        AppendLabel(sense->labels, CLabelKind::Grammar, pos);
    AddTextSense(entry, CSenseKind::Example, examples);
    AddTextSense(entry, CSenseKind::CrossReference, WithoutLinkBraces(references));
}

} // namespace

void ReadWordNetBody(std::string_view body, CEntry& entry)
{
    CTextLines lines(body);
    std::string_view line;
    if (!lines.Next(line))
        return;
    entry.headword.assign(Trim(line));
    std::string text;
    std::string_view pos;
    while (lines.Next(line)) {
        const std::string_view content = Trim(line);
        std::string_view linePos;
        const std::size_t start = WordNetSenseLength(content, linePos);
        if (start > 0 || content.empty()) {
            if (!text.empty())
                AddSense(Tidy(text), pos, entry);
            text.clear();
            pos = linePos;
            if (start == 0)
                continue;
            text.assign(content.substr(start));
            continue;
        }
        if (!text.empty())
            text += ' ';
        text.append(content);
    }
    if (!text.empty())
        AddSense(Tidy(text), pos, entry);
}
