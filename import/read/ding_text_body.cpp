// Ding's German–English data as dict-de-en writes it for dictd:
//
//   Hund                                           the headword
//    {m} [zool.]                                   its grammar and labels,
//                                                  or a note: (barrel-making)
//      mine car; mine hutch; mine tub; tub; corf    the words of one sense
//   [Br.]; cocoa pan [coll.]                       wrapped, not indented
//
// Words are in Ding's notation (ding_words.h), ";" between them.

#include "ding_text_body.h"

#include "ding_words.h"
#include "notation/bracket_groups.h"
#include "text_lines.h"
#include "text_pieces.h"

namespace {

void AddWords(std::string_view text, CEntry& entry)
{
    if (Trim(text).empty())
        return;
    CSense& sense = entry.senses.Add();
    SplitTopLevel(text, TokenClass::Semicolon, [&](std::string_view piece) {
        const CDingWord word = ParseDingWord(piece);
        if (!word.bare.empty())
            SetTranslationWord(word, sense.words.Add());
    });
}

} // namespace

void ReadDingTextBody(std::string_view body, CEntry& entry)
{
    CTextLines lines(body);
    std::string_view line;
    if (!lines.Next(line))
        return;
    const CDingWord headword = ParseDingWord(line);
    entry.headword = headword.bare;
    AddDingKeys(headword, entry);
    std::string words;
    bool first = true;
    while (lines.Next(line)) {
        const bool indented = line.starts_with("   ");
        if (first && !indented && line.starts_with(" ")) {
            // The headword's grammar and labels, or a note on it.
            const CDingWord grammar = ParseDingWord(line);
            entry.grammar = grammar.label;
            // Ding's file writes these after the grammar too.
            AddDingKeys(grammar, entry);
            std::string_view note = grammar.bare;
            if (note.size() > 2 && note.front() == '(' && note.back() == ')')
                note = note.substr(1, note.size() - 2);
            AddNote(entry.notes, note);
            first = false;
            continue;
        }
        first = false;
        if (indented) {
            AddWords(words, entry);
            words.assign(Trim(line));
        } else if (!Trim(line).empty()) {
            words.append(" ").append(Trim(line));
        }
    }
    AddWords(words, entry);
}
