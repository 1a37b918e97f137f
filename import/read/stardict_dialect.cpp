// Littré (XMLittré), in Pango markup, a line each:
//
//   <i><small>(mê-zon) s. f.</small></i>             pronunciation, grammar
//   <b>1°</b> Bâtiment servant de logis.            a sense
//   <span foreground="#0000CD">Mais chercher …</span>, <span
//   foreground="#B22222">CORN.</span>, <span foreground="#556B2F">Cid, III,
//   1</span>.                                       a quotation, its author
//                                                   and work
//       Maison de campagne, …                       a use of the word
//   <b><big>HISTORIQUE</big></b>                    history, etymology,
//                                                   remarks, supplements
//
// Its keys carry homograph numbers ("BÂTIR.1") and feminine endings
// ("AGRÉÉ, ÉE"). czech-cizi:
//
//   \n    [<i>a kapela</i>]\n\n<b>vokální skladba …</b>\n
//
// a pronunciation in brackets, then the explanation; its text is escaped
// twice (&amp;#8211;), and a key may list several spellings ("abonmá,
// abonomá, abonnement").

#include "stardict_dialect.h"

#include "labels.h"
#include "markup_text.h"
#include "notation/bracket_groups.h"
#include "notation/sense_numbers.h"
#include "text_lines.h"
#include "text_pieces.h"

namespace {

const char* const kQuotation = "<span foreground=\"#0000CD\">";

// Whether |key| is a feminine ending ("ÉE", "EUSE"): short, one word, in
// capitals as Littré's keys are.
bool IsEnding(std::string_view key)
{
    if (key.empty() || key.size() > 8 || key.find(' ') != std::string_view::npos)
        return false;
    for (const char c : key)
        if (c >= 'a' && c <= 'z')
            return false;
    return true;
}

} // namespace

void ReadLittre(std::string_view word, std::string_view data, bool full, CEntry& entry, CImportStats& stats)
{
    std::string_view key = word;
    // "BÂTIR.1": the homograph's number goes; the index order keeps it after
    // "BÂTIR".
    for (std::size_t dot = key.rfind('.');
         dot != std::string_view::npos && dot + 1 < key.size() &&
         key.substr(dot + 1).find_first_not_of("0123456789") == std::string_view::npos;
         dot = key.rfind('.')) {
        key = key.substr(0, dot);
        stats.Count(CChange::HomographMarksLeftOut);
    }
    const std::size_t comma = key.find(", ");
    if (comma != std::string_view::npos && IsEnding(key.substr(comma + 2))) {
        key = key.substr(0, comma);
        stats.Count(CChange::HomographMarksLeftOut);
    }
    entry.headword.assign(key);

    CTextLines lines(data);
    std::string_view line;
    bool history = false;
    while (lines.Next(line)) {
        if (Trim(line).empty())
            continue;
        if (line.starts_with("<i><small>") && entry.grammar.empty() && entry.senses.Empty()) {
            std::string header = MarkupToText(line, CMarkup::Pango, full, stats);
            std::string_view grammar = Trim(header);
            // The pronunciation in parentheses first.
            if (const std::size_t group = GroupLength(grammar, CBracket::Round)) {
                grammar = Trim(grammar.substr(group));
                ++entry.pronunciations;
            }
            if (!grammar.empty())
                AppendLabel(entry.grammar, CLabelKind::Grammar, grammar);
            continue;
        }
        if (line.starts_with("<b><big>")) {
            const std::string heading = MarkupToText(line, CMarkup::Pango, full, stats);
            history = heading.starts_with("HISTORIQUE") || heading.starts_with("ÉTYMOLOGIE");
            continue;
        }
        std::string text = MarkupToText(line, CMarkup::Pango, full, stats);
        CSenseKind kind = history                        ? CSenseKind::Etymology
                          : line.starts_with(kQuotation) ? CSenseKind::Example
                                                         : CSenseKind::Definition;
        std::string_view definition = Trim(text);
        // "1° Bâtiment servant de logis."
        if (kind == CSenseKind::Definition && line.starts_with("<b>")) {
            if (const std::size_t number = DegreeNumberLength(definition))
                definition = Trim(definition.substr(number));
        }
        CSense& sense = entry.senses.Add();
        sense.kind = kind;
        AssignTidy(sense.words.Add().text, definition);
    }
}

void ReadCzechForeignWords(std::string_view word, std::string_view data, bool full, CEntry& entry, CImportStats& stats)
{
    // Several spellings in one key, each a single word.
    std::vector<std::string_view> spellings;
    bool words = true;
    for (std::size_t start = 0;;) {
        const std::size_t comma = word.find(", ", start);
        const std::string_view spelling = word.substr(start, comma == std::string_view::npos ? comma : comma - start);
        words = words && !spelling.empty() && spelling.find(' ') == std::string_view::npos;
        spellings.push_back(spelling);
        if (comma == std::string_view::npos)
            break;
        start = comma + 2;
    }
    if (!words || spellings.size() == 1) {
        entry.headword.assign(word);
    } else {
        entry.headword.assign(spellings[0]);
        entry.MakeKeysAlternatives();
        for (std::size_t i = 1; i < spellings.size(); ++i)
            entry.AddKey(std::string(spellings[i]), CKeyKind::Alternative);
    }
    const std::string text = MarkupToText(data, CMarkup::Pango, full, stats);
    CTextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        line = Trim(line);
        if (line.empty())
            continue;
        // The pronunciation, in Czech letters.
        if (line.front() == '[' && line.back() == ']' && entry.senses.Empty()) {
            ++entry.pronunciations;
            continue;
        }
        CSense& sense = entry.senses.Add();
        sense.kind = CSenseKind::Definition;
        AssignTidy(sense.words.Add().text, line);
    }
}
