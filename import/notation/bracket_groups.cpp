/*
 * Finds where bracketed groups begin and end by counting depth over the tokens of a text.
 * GroupLength and LeadingLabel take the opening token themselves and leave the matching one to
 * FindClosing, while FlatGroupLength stops at the first closer and TrailingNote counts raw
 * characters backwards. Lengths and offsets count bytes, and labels and notes are views of the
 * text, which must outlive them.
 */
#include "bracket_groups.h"

namespace {

const CTokenClasses kLabelBrackets = TokenClass::Round | TokenClass::Square | TokenClass::Brace;

// The token that closes the group opened by the token |tokens| gave last,
// of |kind|, into |token|; false when none does.
bool FindClosing(CNotationTokens& tokens, CBracket kind, CNotationToken& token)
{
    // The caller has read the opening token, so the count starts at 1. Other kinds are not
    // counted: for Round, "(a [b) c" closes at the ")".
    int depth = 1;
    while (tokens.Next(token))
        if (token.Opens(kind))
            ++depth;
        else if (token.Closes(kind) && --depth == 0)
            return true;
    return false;
}

CTokenClasses ClassOf(CBracket kind)
{
    return TokenClassOf(CTokenKind::Open, kind);
}

} // namespace

std::size_t GroupLength(std::string_view text, CBracket kind)
{
    if (text.empty() || !OpensBracket(text.front(), ClassOf(kind)))
        return 0;
    CNotationTokens tokens(text, ClassOf(kind));
    CNotationToken token;
    tokens.Next(token);
    return FindClosing(tokens, kind, token) ? token.End() : 0;
}

std::size_t FlatGroupLength(std::string_view text, CBracket kind)
{
    if (text.empty() || !OpensBracket(text.front(), ClassOf(kind)))
        return 0;
    CNotationTokens tokens(text, ClassOf(kind));
    for (CNotationToken token; tokens.Next(token);)
        if (token.Closes(kind))
            return token.End();
    return 0;
}

bool AllClosed(std::string_view text, CTokenClasses brackets)
{
    CNotationTokens tokens(text, brackets);
    CNotationToken token;
    int depth = 0;
    // A closer with nothing open leaves the depth at 0, so ")(" ends at 1 and is not closed.
    while (tokens.Next(token))
        if (token.kind == CTokenKind::Open)
            ++depth;
        else if (token.kind == CTokenKind::Close)
            depth -= depth > 0;
    return depth == 0;
}

std::size_t LeadingLabel(std::string_view text, std::string_view& label)
{
    if (text.empty() || !OpensBracket(text.front(), kLabelBrackets))
        return 0;
    CNotationTokens tokens(text, kLabelBrackets);
    CNotationToken token;
    tokens.Next(token);
    // Kept apart because FindClosing overwrites |token| with the closing one.
    const CBracket kind = token.bracket;
    if (!FindClosing(tokens, kind, token))
        return 0;
    // Braces need no blank after them ("{informal}word").
    std::size_t after = token.End();
    if (after >= text.size() || (text[after] != ' ' && kind != CBracket::Brace))
        return 0;
    while (after < text.size() && text[after] == ' ')
        ++after;
    if (after == text.size() || token.at == 1)
        return 0;
    // For "(intransitive) to grow" the closer is at 13: the label is the 12 bytes from 1, and 15
    // is returned.
    label = text.substr(1, token.at - 1);
    return after;
}

std::size_t TrailingNote(std::string_view text, std::string_view& note)
{
    if (text.size() < 4 || text.back() != ')')
        return std::string_view::npos;
    // From the end: the note's own parenthesis is found without reading
    // the words before it.
    int depth = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == ')') {
            ++depth;
        } else if (text[i] == '(' && --depth == 0) {
            // Refuses a note that opens the text, touches the word before it or is empty: for "()"
            // at the end, i + 2 is the size.
            if (i == 0 || text[i - 1] != ' ' || i + 2 == text.size())
                return std::string_view::npos;
            std::size_t end = i;
            while (end > 0 && text[end - 1] == ' ')
                --end;
            if (end == 0)
                return std::string_view::npos;
            note = text.substr(i);
            return end;
        }
    }
    return std::string_view::npos;
}
