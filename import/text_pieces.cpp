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
    if (text.find("  ") == std::string_view::npos)
        out.assign(text.data(), text.size());
    else
        out = Tidy(text);
}

std::size_t LeadingLabel(std::string_view text, std::string_view& label)
{
    if (text.empty() || (text.front() != '(' && text.front() != '[' && text.front() != '{'))
        return 0;
    const char open = text.front();
    const char close = open == '(' ? ')' : open == '[' ? ']' : '}';
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == open) {
            ++depth;
        } else if (text[i] == close && --depth == 0) {
            // Braces need no blank after them ("{informal}word").
            std::size_t after = i + 1;
            if (after >= text.size() || (text[after] != ' ' && open != '{'))
                return 0;
            while (after < text.size() && text[after] == ' ')
                ++after;
            if (after == text.size() || i == 1)
                return 0;
            label = text.substr(1, i - 1);
            return after;
        }
    }
    return 0;
}

std::size_t TrailingNote(std::string_view text, std::string_view& note)
{
    if (text.size() < 4 || text.back() != ')')
        return std::string_view::npos;
    int depth = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == ')') {
            ++depth;
        } else if (text[i] == '(' && --depth == 0) {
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

std::string ErrnoText(int error)
{
    return std::strerror(error);
}
