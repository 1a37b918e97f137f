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
