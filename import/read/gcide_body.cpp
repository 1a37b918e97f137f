// gcide, Webster's 1913 dictionary with its own ASCII markup:
//
//   Picturize \Pic"tur*ize\, v. t. [imp. & p. p. {Picturized}; p.
//      pr. & vb. n. {Picturizing}.] [R.]                  the header
//      1. To picture.                                     a sense
//         [1913 Webster]                                  its source
//
//      2. To adorn with pictures.
//
//               A quotation, indented.          --Author.
//      Note: A note.
//      Syn: synonyms.
//      {Book account}, an account or register of debt     a phrase
//
// The header is the headword, its hyphenation and stress in backslashes,
// its pronunciation in Webster's letters in parentheses, the part of
// speech, the inflected forms and the etymology in brackets; it runs on
// until its brackets close. Of it the part of speech and short labels
// ("[R.]", "[Obs.]") are kept. An entry without numbered senses has its
// definition after the header. Accented letters are written as codes,
// "['e]" for é, "[=a]" for ā.

#include "definition_body.h"

#include "labels.h"
#include "notation/bracket_groups.h"
#include "notation/key_notation.h"
#include "notation/sense_numbers.h"
#include "text_pieces.h"

#include <algorithm>
#include <cstring>

namespace {

struct CAccentCode
{
    const char* code;
    const char* letter;
};

// Webster's letters in gcide, sorted by code.
const CAccentCode kAccentCodes[] = {
    {"\"a", "ä"},  {"\"e", "ë"},  {"\"i", "ï"}, {"\"o", "ö"}, {"\"u", "ü"},  {"'A", "Á"},  {"'E", "É"},   {"'a", "á"},
    {"'e", "é"},   {"'i", "í"},   {"'o", "ó"},  {"'u", "ú"},  {",c", "ç"},   {".a", "ȧ"},  {".n", "ṇ"},   {".r", "ṛ"},
    {".t", "ṭ"},   {".u", "ụ"},   {"=a", "ā"},  {"=ae", "ǣ"}, {"=e", "ē"},   {"=i", "ī"},  {"=o", "ō"},   {"=oo", "o͞o"},
    {"=u", "ū"},   {"=y", "ȳ"},   {"AE", "Æ"},  {"OE", "Œ"},  {"^a", "â"},   {"^e", "ê"},  {"^i", "î"},   {"^o", "ô"},
    {"^u", "û"},   {"`a", "à"},   {"`e", "è"},  {"`o", "ò"},  {"`u", "ù"},   {"a^", "ă"},  {"ae", "æ"},   {"aum", "ä"},
    {"beta", "β"}, {"chi", "χ"},  {"deg", "°"}, {"e^", "ĕ"},  {"eta", "η"},  {"eth", "ð"}, {"i^", "ĭ"},   {"imac", "ī"},
    {"iota", "ι"}, {"ng", "ŋ"},   {"o^", "ŏ"},  {"oe", "œ"},  {"oo^", "o͝o"}, {"phi", "φ"}, {"pi", "π"},   {"rho", "ρ"},
    {"root", "√"}, {"sect", "§"}, {"tau", "τ"}, {"th", "þ"},  {"u^", "ŭ"},   {"y^", "y̆"},  {"yogh", "ȝ"}, {"~a", "ã"},
    {"~e", "ẽ"},   {"~n", "ñ"},
};

// The text of a gcide line made readable: accent codes to letters, links
// without their braces, sources ("[1913 Webster]") and the hyphenation in
// backslashes left out.
std::string Readable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    CNotationTokens tokens(text, TokenClass::Square | TokenClass::Backslash);
    for (CNotationToken token; tokens.Next(token);) {
        const std::size_t i = token.at;
        if (token.Opens(CBracket::Square)) {
            const std::size_t close = text.substr(i, 12).find(']');
            if (close != std::string_view::npos && close > 1) {
                const std::string_view code = text.substr(i + 1, close - 1);
                const auto found = std::lower_bound(
                    std::begin(kAccentCodes), std::end(kAccentCodes), code,
                    [](const CAccentCode& accent, std::string_view key) { return accent.code < key; });
                if (found != std::end(kAccentCodes) && found->code == code) {
                    out += found->letter;
                    tokens.SkipTo(i + close + 1);
                    continue;
                }
            }
            // The source of a definition: "[1913 Webster]", "[PJC]", "[WordNet 1.5]".
            const std::size_t end = text.substr(i, 48).find(']');
            if (end != std::string_view::npos) {
                const std::string_view inside = text.substr(i + 1, end - 1);
                if (inside.find("Webster") != std::string_view::npos ||
                    inside.find("WordNet") != std::string_view::npos || inside.starts_with("PJC") ||
                    inside.starts_with("Century Dict") || inside == "RDH" || inside == "RHUD") {
                    tokens.SkipTo(i + end + 1);
                    continue;
                }
            }
        }
        if (token.kind == CTokenKind::Backslash) {
            const std::size_t close = text.find('\\', i + 1);
            if (close != std::string_view::npos && close - i < 80) {
                tokens.SkipTo(close + 1);
                continue;
            }
        }
        out.append(token.text);
    }
    CloseUpBlanks(out);
    return WithoutLinkBraces(out);
}

// The grammar and labels of a header, after its headword:
// ", v. t. [imp. & p. p. {Picturized}; …] [R.]" gives "(v. t.) [R.]"; the
// inflected forms and etymology in brackets go to |etymology|.
std::string HeaderGrammar(std::string_view header, std::string& etymology)
{
    // Past the hyphenation and the pronunciation.
    const std::size_t slash = header.rfind('\\');
    std::size_t at = slash == std::string_view::npos ? 0 : slash + 1;
    while (at < header.size() && (header[at] == ' ' || header[at] == ','))
        ++at;
    if (at < header.size() && header[at] == '(') {
        const std::size_t group = GroupLength(header.substr(at), CBracket::Round);
        at = group ? at + group : header.size();
    }
    std::string_view rest = header.substr(std::min(at, header.size()));
    // The part of speech ends at the first bracket, brace or semicolon.
    std::size_t end = std::string_view::npos;
    CNotationTokens tokens(rest, TokenClass::Square | TokenClass::Brace | TokenClass::Semicolon);
    for (CNotationToken token; end == std::string_view::npos && tokens.Next(token);)
        if (token.kind == CTokenKind::Open || token.kind == CTokenKind::Semicolon)
            end = token.at;
    std::string_view pos = Trim(rest.substr(0, end));
    while (!pos.empty() && (pos.front() == ',' || pos.front() == ' '))
        pos.remove_prefix(1);
    while (!pos.empty() && (pos.back() == ',' || pos.back() == ' '))
        pos.remove_suffix(1);
    std::string grammar;
    if (!pos.empty() && pos.size() <= 24)
        AppendLabel(grammar, CLabelKind::Grammar, pos);
    etymology.clear();
    // Short labels in brackets; etymologies and inflections are longer or
    // hold a comma or semicolon. Accent codes nest inside them.
    int depth = 0;
    std::size_t open = 0;
    CNotationTokens brackets(rest, TokenClass::Square);
    for (CNotationToken token; brackets.Next(token);) {
        if (token.kind == CTokenKind::Open && depth++ == 0)
            open = token.at;
        if (token.kind != CTokenKind::Close || depth == 0 || --depth > 0)
            continue;
        const std::string_view inside = rest.substr(open + 1, token.at - open - 1);
        if (inside.size() <= 12 && inside.find_first_of(",;&{[") == std::string_view::npos &&
            !inside.starts_with("imp") && !inside.starts_with("p. ")) {
            AppendLabel(grammar, CLabelKind::Usage, inside);
        } else {
            AppendLabel(etymology, CLabelKind::Etymology, inside);
        }
    }
    return Readable(grammar);
}

} // namespace

void ReadGcideBody(std::string_view body, CEntry& entry)
{
    const std::vector<std::vector<std::string_view>> paragraphs = Paragraphs(body);
    if (paragraphs.empty())
        return;
    const std::vector<std::string_view>& first = paragraphs.front();
    std::string header(Trim(first.front()));
    std::size_t line = 1;
    while (line < first.size() && !AllClosed(header, TokenClass::Round | TokenClass::Square | TokenClass::Brace) &&
           SenseNumberLength(Trim(first[line])) == 0)
        header.append(" ").append(Trim(first[line++]));
    const std::size_t slash = header.find(" \\");
    entry.headword = Readable(header.substr(0, slash == std::string::npos ? header.find(',') : slash));
    std::string etymology;
    entry.grammar = HeaderGrammar(header, etymology);
    AddTextSense(entry, CSenseKind::Etymology, Readable(etymology));
    // The hyphenation in backslashes and the pronunciation after it.
    if (slash != std::string::npos) {
        ++entry.pronunciations;
        const std::size_t close = header.find('\\', slash + 2);
        if (close != std::string::npos && header.compare(close + 1, 2, " (") == 0)
            ++entry.pronunciations;
    }

    std::vector<std::string_view> text;
    std::vector<std::string_view> quotation;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        // Quotations are indented twelve, their authors more.
        text.clear();
        quotation.clear();
        for (std::size_t i = p == 0 ? line : 0; i < paragraphs[p].size(); ++i)
            (Indent(paragraphs[p][i]) >= 10 ? quotation : text).push_back(paragraphs[p][i]);
        const std::string joined = Readable(Joined(text));
        std::string_view definition = joined;
        if (joined.starts_with("Note:")) {
            AddTextSense(entry, CSenseKind::Note, Trim(definition.substr(5)));
        } else if (joined.starts_with("Syn:")) {
            AddTextSense(entry, CSenseKind::CrossReference, joined);
        } else {
            // A numbered sense, or the definition of an unnumbered entry, or
            // a phrase with its definition: a line each.
            definition.remove_prefix(SenseNumberLength(definition));
            AddTextSense(entry, CSenseKind::Definition, definition);
        }
        AddTextSense(entry, CSenseKind::Example, Readable(Joined(quotation)));
    }
}
