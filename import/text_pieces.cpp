/*
 * Trims and tidies pieces of text; Trim returns a view into the caller's text, while Tidy and
 * AssignTidy put the result in a string.
 */
#include "text_pieces.h"

#include <cstring>

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string Tidy(std::string_view text)
{
    text = Trim(text);
    // Runs of spaces are rare: copy whole stretches up to the next one.
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t doubled = i;
        while (doubled + 1 < text.size() && !(text[doubled] == ' ' && text[doubled + 1] == ' '))
            ++doubled;
        if (doubled + 1 >= text.size()) {
            out.append(text.data() + i, text.size() - i);
            break;
        }
        // Keeps the first space of the run and skips the others: of "a   b" it appends "a ", then
        // goes on at "b".
        out.append(text.data() + i, doubled + 1 - i);
        i = doubled + 2;
        while (i < text.size() && text[i] == ' ')
            ++i;
    }
    return out;
}

void AssignTidy(std::string& out, std::string_view text)
{
    text = Trim(text);
    // A |text| inside |out| is no trouble: assign copes with it, and Tidy finishes its new string
    // before |out| is replaced.
    if (text.find("  ") == std::string_view::npos)
        out.assign(text.data(), text.size());
    else
        out = Tidy(text);
}

std::string ErrnoText(int error)
{
    return std::strerror(error);
}
