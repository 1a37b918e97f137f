/*
 * Turns one word of Ding's notation into a CDingWord in a single walk over its marks, then files
 * the result in an entry. Groups in braces, brackets, angles and slashes are lifted out of the
 * text, and what remains becomes the bare word. The parsed word then goes one of two ways: its
 * extras become lookup keys of a headword, or part of a translation's label.
 */
#include "ding_words.h"

#include "labels.h"
#include "notation/notation_tokens.h"
#include "text_pieces.h"

CDingWord ParseDingWord(std::string_view text)
{
    CDingWord word;
    std::string bare;
    CNextToken braces(text, CTokenKind::Close, CBracket::Brace);
    CNextToken brackets(text, CTokenKind::Close, CBracket::Square);
    CNextToken angles(text, CTokenKind::Close, CBracket::Angle);
    CNextToken slashes(text, CTokenKind::Slash);
    using namespace TokenClass;
    CNotationTokens tokens(text, Brace | Square | Angle | Slash);
    for (CNotationToken token; tokens.Next(token);) {
        const std::size_t i = token.at;
        const bool brace = token.Opens(CBracket::Brace);
        if (brace || token.Opens(CBracket::Square)) {
            const std::size_t end = (brace ? braces : brackets).After(i);
            if (end != std::string_view::npos) {
                const std::string_view inside = Trim(text.substr(i + 1, end - i - 1));
                if (!inside.empty()) {
                    // Only a group that is exactly one of these tags counts: "{vt}" sets the flag,
                    // "{vt;vi}" only goes into the label.
                    if (brace && (inside == "v" || inside == "vi" || inside == "vt" || inside == "vr"))
                        word.verb = true;
                    AppendLabel(word.label, brace ? CLabelKind::Grammar : CLabelKind::Usage, inside);
                }
                // A blank takes the group's place so that the words on either side don't run
                // together.
                bare += ' ';
                tokens.SkipTo(end + 1);
                continue;
            }
        }
        // "<variant>" and "/abbreviation/" after a blank.
        const bool angle = token.Opens(CBracket::Angle);
        if ((angle || token.kind == CTokenKind::Slash) && i > 0 && text[i - 1] == ' ') {
            const std::size_t end = (angle ? angles : slashes).After(i);
            // In "Deutsche Presse-Agentur /dpa/" the slashes are at 24 and 28, the last character,
            // so "dpa" is taken. "and/or" has no blank before its slash and stays text.
            if (end != std::string_view::npos && end > i + 1 && text[i + 1] != ' ' && text[end - 1] != ' ' &&
                (end + 1 == text.size() || text[end + 1] == ' ')) {
                (angle ? word.variants : word.abbreviations).emplace_back(text.substr(i + 1, end - i - 1));
                tokens.SkipTo(end + 1);
                continue;
            }
        }
        // An opening mark without its closing one also lands here and stays in the word.
        bare.append(token.text);
    }
    word.bare = Tidy(bare);
    return word;
}

void AddDingKeys(const CDingWord& headword, CEntry& entry)
{
    for (const std::string& abbreviation : headword.abbreviations)
        entry.AddAbbreviation(abbreviation);
    for (const std::string& variant : headword.variants)
        entry.AddKey(variant, CKeyKind::Variant);
}

void SetTranslationWord(const CDingWord& word, CEntryWord& out)
{
    // The label is assigned first, as this replaces what |out| held; the loops below append to it.
    out.text = word.bare;
    out.label = word.label;
    for (const std::string& abbreviation : word.abbreviations)
        AppendLabel(out.label, CLabelKind::Note, abbreviation);
    for (const std::string& variant : word.variants)
        AppendLabel(out.label, CLabelKind::Variant, variant);
}
