#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small text helpers every stage shares.

// |text| without blanks (spaces, tabs) at either end, nor a carriage
// return at the end.
std::string_view Trim(std::string_view text);

// |text| trimmed, with runs of spaces made one.
std::string Tidy(std::string_view text);

// Sets |out| to Tidy(|text|), where |text| may be a part of |out|: in the
// common case of no runs of spaces, without a new string.
void AssignTidy(std::string& out, std::string_view text);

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

// Calls |visit| with each piece of |text| between any of |separators|
// outside brackets, braces and parentheses.
template <typename Visit>
void SplitTopLevel(std::string_view text, std::string_view separators, Visit visit)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0)
            --depth;
        else if (depth == 0 && separators.find(c) != std::string_view::npos) {
            visit(text.substr(start, i - start));
            start = i + 1;
        }
    }
    visit(text.substr(start));
}

// Calls |visit| with each clause of |text|, the pieces between commas and
// semicolons outside brackets, trimmed, without a full stop at the end,
// and not empty.
template <typename Visit>
void ForEachClause(std::string_view text, Visit visit)
{
    SplitTopLevel(text, ",;", [&](std::string_view piece) {
        std::string_view clause = Trim(piece);
        if (!clause.empty() && clause.back() == '.')
            clause = Trim(clause.substr(0, clause.size() - 1));
        if (!clause.empty())
            visit(clause);
    });
}

// The text of an errno value.
std::string ErrnoText(int error);

// The next |byte| after a position in |text|, for parsers that look for the
// closing bracket of each opening one: a text full of opening brackets
// without a closing one is searched once, not once for each of them.
class CNextByte
{
public:
    CNextByte(std::string_view text, char byte) : m_text(text), m_byte(byte) {}

    // The position of the first |byte| after |from|, or npos.
    std::size_t After(std::size_t from)
    {
        if (m_found != std::string_view::npos && m_found > from)
            return m_found;
        if (m_noneAfter <= from)
            return std::string_view::npos;
        m_found = m_text.find(m_byte, from + 1);
        if (m_found == std::string_view::npos)
            m_noneAfter = from;
        return m_found;
    }

private:
    std::string_view m_text;
    char m_byte;
    std::size_t m_found = std::string_view::npos;
    std::size_t m_noneAfter = std::string_view::npos;
};
