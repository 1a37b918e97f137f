/*
 * Takes FreeDict's markup out of an entry and files what it says. ParseFreeDictEntry is the
 * driver: it cleans each translation item through ParseFreeDictWord, strips braces from
 * cross-references, then takes the headword line apart with ParseHeadwordLine and moves the
 * results into the entry's grammar, notes, abbreviations and counters. Both parsers walk
 * CNotationPieces forward and look up closers through CNextToken, whose positions may only grow,
 * so pieces must be handled in text order.
 */
#include "freedict_notation.h"

#include "bracket_groups.h"
#include "key_notation.h"
#include "labels.h"
#include "notation_tokens.h"
#include "sense_numbers.h"
#include "text_pieces.h"

namespace {

// |text| without a sense number at its start ("1. ", "2) "), trimmed.
std::string_view WithoutSenseNumber(std::string_view text)
{
    // Without a number the text comes back as it was given, so the callers trim it first.
    const std::size_t number = SenseNumberLength(text);
    return number ? Trim(text.substr(number)) : text;
}

// Goes on to the next opening bracket or slash of |pieces|, into |token|;
// false at the end.
bool NextOpeningOrSlash(CNotationPieces& pieces, CNotationToken& token)
{
    while (pieces.Next(token))
        if (token.kind == CTokenKind::Open || token.kind == CTokenKind::Slash || token.kind == CTokenKind::Slashed)
            return true;
    return false;
}

} // namespace

void ParseHeadwordLine(std::string_view line, CHeadwordLine& parsed)
{
    line = WithoutSenseNumber(Trim(line));
    // Labels and JMdict's frequency tags before the word, in any order.
    for (;;) {
        // Each branch shortens |line| or leaves the loop, so it ends. Tags are tried before
        // LeadingLabel, which would take "[news1] x" as a label, and the empty check guards
        // PriorityTagLength, which reads the first byte.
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
    // Made only after the loop, since its offsets must be those of the shortened line.
    CNextToken closers(line, CTokenKind::Close, CBracket::Angle);
    std::string& headword = parsed.headword;
    // Only the headword is reset. Counts, labels and abbreviations add to what |parsed| holds, so
    // callers pass a fresh one.
    headword.clear();
    // Where the headword ends: at a pronunciation, at a grammar group after
    // a blank, or at the end.
    std::size_t i = line.size();
    CNotationPieces pieces(line, TokenClass::Angle | TokenClass::Slashed | TokenClass::Tag);
    for (CNotationToken token; pieces.Next(token);) {
        const std::size_t at = token.at;
        if (token.kind == CTokenKind::Tag) {
            ++parsed.tags;
            continue;
        }
        if (token.kind == CTokenKind::Slashed) {
            // An abbreviation is cut out and the headword goes on behind it; a pronunciation ends
            // the headword.
            if (IsAbbreviationPiece(token.text)) {
                parsed.abbreviations.emplace_back(SlashedInside(token.text));
                continue;
            }
            ++parsed.pronunciations;
            i = at;
            break;
        }
        // A "<" with no blank before it or no ">" after it is part of the headword and is copied
        // below.
        if (token.Opens(CBracket::Angle) && at > 0 && line[at - 1] == ' ' &&
            closers.After(at - 1) != std::string_view::npos) {
            i = at;
            break;
        }
        headword.append(token.text);
    }
    // The last grammar group after the headword: the last "<" after a
    // blank, up to the first ">" after it.
    std::size_t open = std::string_view::npos;
    std::size_t close = std::string_view::npos;
    // Reads on from where the headword stopped; with no stop, |i| is the line's size and no token
    // comes. For "Haus <neut>", |i| and |open| are 5, |close| is 10 and the grammar is "neut".
    CNotationTokens angles(line, TokenClass::Angle);
    angles.SkipTo(i);
    for (CNotationToken token; angles.Next(token);) {
        if (token.kind == CTokenKind::Open) {
            open = token.at;
            close = std::string_view::npos;
        } else if (token.kind == CTokenKind::Close && close == std::string_view::npos) {
            close = token.at;
        }
    }
    if (open != std::string_view::npos && open > 0 && line[open - 1] == ' ' && close != std::string_view::npos)
        parsed.grammar = Tidy(line.substr(open + 1, close - open - 1));
    // Cut pieces leave their blanks behind: "a [news1] b" was gathered as "a  b".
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
    CNotationPieces pieces(item, TokenClass::Angle | TokenClass::Square | TokenClass::Slashed);
    CNotationToken token;
    if (!NextOpeningOrSlash(pieces, token)) {
        AssignTidy(word.text, WithoutSenseNumber(Trim(item)));
        return;
    }
    // |item| may be a view of |word.text|, as ParseFreeDictEntry passes it, so the text is built
    // here and |word.text| is replaced only after the last read.
    std::string bare;
    std::string grammar;
    std::string labels;
    bare.reserve(item.size());
    bare.append(item.substr(0, token.at));
    std::string abbreviations;
    CNextToken angles(item, CTokenKind::Close, CBracket::Angle);
    CNextToken squares(item, CTokenKind::Close, CBracket::Square);
    do {
        const std::size_t at = token.at;
        if (token.kind == CTokenKind::Open) {
            const bool angle = token.bracket == CBracket::Angle;
            const std::size_t end = (angle ? angles : squares).After(at);
            if (end != std::string_view::npos) {
                const std::string_view inside = Trim(item.substr(at + 1, end - at - 1));
                if (angle) {
                    // Of "<n, fem>" only "n" is kept, and once |grammar| is set later angle groups
                    // are dropped; the square groups with text are all gathered.
                    const std::string_view first = Trim(inside.substr(0, inside.find(',')));
                    if (grammar.empty() && !first.empty())
                        AppendLabel(grammar, CLabelKind::Grammar, first);
                } else if (!inside.empty()) {
                    AppendLabel(labels, CLabelKind::Usage, inside);
                }
                pieces.SkipTo(end + 1);
                // The blank keeps the words on either side apart, so "a<n>b" becomes "a b". The
                // continue still runs the loop's Next, which starts behind the group.
                bare += ' ';
                continue;
            }
        } else if (token.kind == CTokenKind::Slashed) {
            if (IsAbbreviationPiece(token.text))
                AppendLabel(abbreviations, CLabelKind::Note, SlashedInside(token.text));
            else
                ++pronunciations;
            continue;
        }
        bare.append(token.text);
    } while (pieces.Next(token));
    word.text.assign(WithoutSenseNumber(Trim(bare)));
    CloseUpBlanks(word.text);
    // After what the reader found already.
    for (const std::string* part : {&grammar, &labels, &abbreviations})
        if (!part->empty())
            word.label.append(word.label.empty() ? "" : " ").append(*part);
}

std::string WithoutBraces(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Only the braces themselves go: "{a} b" gives "a b".
    CNotationTokens tokens(text, TokenClass::Brace);
    for (CNotationToken token; tokens.Next(token);)
        if (token.kind == CTokenKind::Text)
            out.append(token.text);
    return Tidy(out);
}

void ParseFreeDictEntry(CEntry& entry, bool headwordGrammar)
{
    std::size_t pronunciations = 0;
    for (CSense& sense : entry.senses) {
        if (sense.kind == CSenseKind::CrossReference) {
            if (!entry.keepExtras)
                continue;
            for (CEntryWord& word : sense.words)
                word.text = WithoutBraces(word.text);
            continue;
        }
        if (sense.kind != CSenseKind::Translation)
            continue;
        for (CEntryWord& word : sense.words)
            ParseFreeDictWord(word.text, word, pronunciations);
        // An item that was just a group or a pronunciation, such as "/haʊs/", has no text left and
        // goes, though its pronunciation stays counted.
        sense.words.RemoveUnless([](const CEntryWord& word) { return !word.text.empty(); });
    }
    CHeadwordLine parsed;
    ParseHeadwordLine(entry.headword, parsed);
    entry.headword.swap(parsed.headword);
    entry.pronunciations += static_cast<std::uint32_t>(pronunciations + parsed.pronunciations);
    entry.tags += static_cast<std::uint32_t>(parsed.tags);
    if (!parsed.label.empty()) {
        AddNote(entry.notes, parsed.label);
        // Counts entries, not labels: several labels arrive joined by "; " and count once.
        ++entry.headwordLabelsMoved;
    }
    for (std::string& abbreviation : parsed.abbreviations)
        entry.AddAbbreviation(std::move(abbreviation));
    if (headwordGrammar && !parsed.grammar.empty()) {
        // The line's grammar replaces the entry's; without a group on the line the entry keeps its
        // own.
        entry.grammar.clear();
        AppendLabel(entry.grammar, CLabelKind::Grammar, parsed.grammar);
    }
}
