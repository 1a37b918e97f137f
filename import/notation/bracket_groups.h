#pragma once

#include "notation_tokens.h"
#include "text_pieces.h"

#include <cstddef>
#include <string>
#include <string_view>

// Groups in brackets, read from the tokens of the notation
// (notation_tokens.h): the label that opens a text, the group that opens
// it, the pieces between separators outside every group.

// Whether |c| opens a bracket of one of |brackets|.
inline bool OpensBracket(char c, CTokenClasses brackets)
{
    const notation_detail::CByteClass& byte = notation_detail::kByteClasses[static_cast<unsigned char>(c)];
    return byte.kind == CTokenKind::Open && (byte.classes & brackets);
}

// The length of the group in brackets of one kind that opens |text| up to
// the bracket that closes it, brackets of that kind nesting inside ("(a
// (b)) c" gives 7), or 0 when |text| opens with none or never closes it.
std::size_t GroupLength(std::string_view text, CBracket kind);

// The same up to the first closing bracket of that kind, without nesting
// ("{a}" of "{a} b", "<x <y>" of "<x <y> z").
std::size_t FlatGroupLength(std::string_view text, CBracket kind);

// Whether every bracket of |brackets| opened in |text| is closed, a
// closing bracket of any of them closing the last one open.
bool AllClosed(std::string_view text, CTokenClasses brackets);

// A label in parentheses, brackets or braces that opens |text| and is
// followed by a blank and more ("(intransitive) to grow", "[Insecte] arı",
// "{informal}word", where braces need no blank): sets
// |label| to its text without the brackets and returns the length of the
// label with the blanks after it; 0 when there is none.
std::size_t LeadingLabel(std::string_view text, std::string_view& label);

// A note in parentheses that closes |text| after a blank and more ("dawg
// (used to represent American speech)"): sets |note| to it with its
// parentheses and returns where the text before it ends (blanks
// excluded); npos when there is none.
std::size_t TrailingNote(std::string_view text, std::string_view& note);

// Calls |visit| with each piece of |text| between the separators of
// |separators| (TokenClass::Comma, Semicolon) outside the groups of
// |brackets|; a closing bracket of any of them closes the last one open.
template <typename Visit>
void SplitOutsideBrackets(std::string_view text, CTokenClasses brackets, CTokenClasses separators, Visit visit)
{
    CNotationTokens tokens(text, brackets | separators);
    CNotationToken token;
    int depth = 0;
    std::size_t start = 0;
    while (tokens.Next(token)) {
        if (token.kind == CTokenKind::Open) {
            ++depth;
        } else if (token.kind == CTokenKind::Close) {
            depth -= depth > 0;
        } else if (depth == 0 && token.kind != CTokenKind::Text) {
            visit(text.substr(start, token.at - start));
            start = token.End();
        }
    }
    visit(text.substr(start));
}

// The same outside parentheses, brackets and braces.
template <typename Visit>
void SplitTopLevel(std::string_view text, CTokenClasses separators, Visit visit)
{
    using namespace TokenClass;
    SplitOutsideBrackets(text, Round | Square | Brace, separators, visit);
}

// Calls |visit| with each clause of |text|, the pieces between commas and
// semicolons outside brackets, trimmed, without a full stop at the end,
// and not empty.
template <typename Visit>
void ForEachClause(std::string_view text, Visit visit)
{
    SplitTopLevel(text, TokenClass::Comma | TokenClass::Semicolon, [&](std::string_view piece) {
        std::string_view clause = Trim(piece);
        if (!clause.empty() && clause.back() == '.')
            clause = Trim(clause.substr(0, clause.size() - 1));
        if (!clause.empty())
            visit(clause);
    });
}
