/*
 * Measures a sense number at a text's start for CNotationTokens::Next: "12. a" gives 3, "12.5" and
 * "12" give 0.
 */
#include "notation_tokens.h"

std::size_t CNotationTokens::SenseNumberAtStart() const
{
    std::size_t digits = 0;
    while (digits < m_text.size() && ClassAt(digits).kind == CTokenKind::Number)
        ++digits;
    if (digits == m_text.size() || (m_text[digits] != '.' && m_text[digits] != ')'))
        return 0;
    const std::size_t after = digits + 1;
    return after == m_text.size() || m_text[after] == ' ' ? after : 0;
}
