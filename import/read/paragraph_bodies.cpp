// The dictionaries whose entries are paragraphs of prose.
//
//   The Jargon File            FOLDOC
//   foo                        cache
//    /foo/                     cache memory          other spellings
//                              caching
//       1. interj. Term of
//       disgust.                  <memory management> /kash/ A small fast
//                                 memory holding recently accessed data.
//       2. [very common] Used
//       very generally …          (1997-06-25)
//
//   The Devil's Dictionary              The Elements     V.E.R.A.
//   ADMIRATION, n.  Our polite          iron             ACPI
//   recognition of another's            Symbol: Fe              Advanced Configuration
//   resemblance to ourselves.           Atomic number: 26       and Power Interface
//       Verse, indented.                Silvery malleable …
//
// A paragraph (or numbered sense) is a line; wrapped lines are joined, and
// links lose their braces. Pronunciations are left out, parts of speech
// and field labels kept at the front.

#include "definition_body.h"

#include "labels.h"
#include "notation/bracket_groups.h"
#include "notation/key_notation.h"
#include "notation/sense_numbers.h"
#include "text_pieces.h"

namespace {

// |text| without a pronunciation in slashes at its start, which |entry|
// counts.
std::string_view WithoutPronunciation(std::string_view text, CEntry& entry)
{
    text = Trim(text);
    // Jargon writes "//" where a word has no pronunciation.
    if (text == "//")
        return {};
    if (!text.empty() && text.front() == '/') {
        CNotationPieces pieces(text, TokenClass::Slashed);
        CNotationToken token;
        if (pieces.Next(token) && token.kind == CTokenKind::Slashed) {
            text = Trim(text.substr(token.End()));
            ++entry.pronunciations;
        }
        while (!text.empty() && text.front() == ',')
            text = Trim(text.substr(1));
    }
    return text;
}

// FOLDOC's field labels that open |text| ("<memory management>"), taken
// off it and returned as "(memory management)".
std::string TakeFieldLabels(std::string_view& text)
{
    std::string labels;
    while (const std::size_t label = FlatGroupLength(text, CBracket::Angle)) {
        AppendLabel(labels, CLabelKind::Grammar, text.substr(1, label - 2));
        text = Trim(text.substr(label));
    }
    return labels;
}

// Adds the paragraphs from the second on as definitions; an indented
// paragraph is an example when |indentedExamples|. With |fieldLabels| a
// numbered sense may open with FOLDOC's field labels.
void AddParagraphs(const std::vector<std::vector<std::string_view>>& paragraphs, std::size_t first, CEntry& entry,
                   std::size_t quotationIndent = std::string_view::npos, bool fieldLabels = false)
{
    for (std::size_t p = first; p < paragraphs.size(); ++p) {
        const std::string text = WithoutLinkBraces(Joined(paragraphs[p]));
        std::string_view definition = text;
        // A paragraph of links to nothing ("{}") leaves no text.
        if (definition.empty())
            continue;
        if (Indent(paragraphs[p].front()) >= quotationIndent) {
            AddTextSense(entry, CSenseKind::Example, definition);
            continue;
        }
        // An etymology or remark in brackets, a paragraph of its own.
        if (FlatGroupLength(definition, CBracket::Square) == definition.size()) {
            AddTextSense(entry, CSenseKind::Etymology, definition);
            continue;
        }
        definition.remove_prefix(SenseNumberLength(definition));
        const std::string labels = fieldLabels ? TakeFieldLabels(definition) : std::string();
        if (CSense* sense = AddTextSense(entry, CSenseKind::Definition, definition))
            sense->labels = labels;
    }
}

} // namespace

void ReadJargonBody(std::string_view body, CEntry& entry)
{
    const std::vector<std::vector<std::string_view>> paragraphs = Paragraphs(body);
    if (paragraphs.empty())
        return;
    entry.headword.assign(Trim(paragraphs[0][0]));
    // The lines after the headword: its pronunciation and part of speech.
    for (std::size_t i = 1; i < paragraphs[0].size(); ++i) {
        const std::string_view grammar = WithoutPronunciation(paragraphs[0][i], entry);
        if (!grammar.empty())
            AppendLabel(entry.grammar, CLabelKind::Grammar, grammar);
    }
    AddParagraphs(paragraphs, 1, entry);
}

void ReadFoldocBody(std::string_view body, CEntry& entry)
{
    const std::vector<std::vector<std::string_view>> paragraphs = Paragraphs(body);
    if (paragraphs.empty())
        return;
    entry.headword.assign(Trim(paragraphs[0][0]));
    for (std::size_t i = 1; i < paragraphs[0].size(); ++i)
        entry.AddKey(std::string(Trim(paragraphs[0][i])), CKeyKind::IndexKey);
    if (paragraphs.size() < 2)
        return;
    // The first paragraph opens with field labels and the pronunciation.
    std::vector<std::vector<std::string_view>> rest(paragraphs.begin() + 1, paragraphs.end());
    std::string first = Joined(rest[0]);
    std::string_view text = first;
    const std::string labels = TakeFieldLabels(text);
    text = WithoutPronunciation(text, entry);
    first = std::string(text);
    rest[0] = {first};
    // The date of the entry's last change, a paragraph of its own.
    if (rest.size() > 1 && rest.back().size() == 1) {
        const std::string_view last = Trim(rest.back()[0]);
        if (last.size() == 12 && last.front() == '(' && last.back() == ')' && last[5] == '-')
            rest.pop_back();
    }
    const std::size_t before = entry.senses.Size();
    AddParagraphs(rest, 0, entry, std::string_view::npos, true);
    if (entry.senses.Size() > before && !labels.empty())
        entry.senses[before].labels = labels;
}

void ReadDevilBody(std::string_view body, CEntry& entry)
{
    const std::vector<std::vector<std::string_view>> paragraphs = Paragraphs(body);
    if (paragraphs.empty())
        return;
    // "ADMIRATION, n.  Our polite recognition …": the word, its part of
    // speech up to two blanks, then the definition. The comma and the two
    // blanks are found in the first line itself, without the blanks that
    // may open it: the joined paragraph has those two blanks made one.
    std::string_view line = paragraphs[0][0];
    line.remove_prefix(Indent(line));
    const std::size_t comma = line.find(", ");
    const std::size_t gap = line.find("  ");
    if (comma == std::string_view::npos || gap == std::string_view::npos || gap < comma + 2) {
        AddParagraphs(paragraphs, 0, entry, 1);
        return;
    }
    entry.headword.assign(line.substr(0, comma));
    AppendLabel(entry.grammar, CLabelKind::Grammar, Trim(line.substr(comma + 2, gap - comma - 2)));
    std::vector<std::string_view> definition = paragraphs[0];
    definition[0] = line.substr(gap);
    AddTextSense(entry, CSenseKind::Definition, WithoutLinkBraces(Joined(definition)));
    // Verse is indented; prose that follows is not.
    AddParagraphs(paragraphs, 1, entry, 1);
}

void ReadElementsBody(std::string_view body, CEntry& entry)
{
    const std::vector<std::vector<std::string_view>> paragraphs = Paragraphs(body);
    if (paragraphs.empty())
        return;
    entry.headword.assign(Trim(paragraphs[0][0]));
    // "Label: value" lines each a line; the prose after them one.
    std::vector<std::string_view> prose;
    for (std::size_t i = 1; i < paragraphs[0].size(); ++i) {
        const std::string_view line = Trim(paragraphs[0][i]);
        const std::size_t colon = line.find(": ");
        if (prose.empty() && colon != std::string_view::npos && colon < 24)
            AddTextSense(entry, CSenseKind::Definition, line);
        else
            prose.push_back(line);
    }
    AddTextSense(entry, CSenseKind::Definition, Joined(prose));
    AddParagraphs(paragraphs, 1, entry);
}

void ReadVeraBody(std::string_view body, CEntry& entry)
{
    const std::vector<std::vector<std::string_view>> paragraphs = Paragraphs(body);
    if (paragraphs.empty())
        return;
    entry.headword.assign(Trim(paragraphs[0][0]));
    // Each expansion starts indented; its wrapped lines are not.
    std::vector<std::string_view> expansion;
    for (const auto& paragraph : paragraphs)
        for (std::size_t i = &paragraph == &paragraphs[0] ? 1 : 0; i < paragraph.size(); ++i) {
            if (Indent(paragraph[i]) > 0 && !expansion.empty()) {
                AddTextSense(entry, CSenseKind::Definition, Joined(expansion));
                expansion.clear();
            }
            expansion.push_back(paragraph[i]);
        }
    AddTextSense(entry, CSenseKind::Definition, Joined(expansion));
}
