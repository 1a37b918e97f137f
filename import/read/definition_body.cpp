/*
 * Turns the raw text of an entry into senses, in steps the body readers share: split into
 * paragraphs, join wrapped lines, drop link braces, add the result to the entry. Paragraphs are
 * views into the body and last only as long as its text. Joined and WithoutLinkBraces return
 * strings of their own.
 */
#include "definition_body.h"

#include "text_lines.h"
#include "text_pieces.h"

std::size_t Indent(std::string_view line)
{
    std::size_t indent = 0;
    while (indent < line.size() && (line[indent] == ' ' || line[indent] == '\t'))
        ++indent;
    return indent;
}

std::vector<std::vector<std::string_view>> Paragraphs(std::string_view body)
{
    // Starts with one empty paragraph so that back() is valid from the first line; if it is still
    // empty at the end, it is removed.
    std::vector<std::vector<std::string_view>> paragraphs(1);
    CTextLines lines(body);
    std::string_view line;
    while (lines.Next(line)) {
        if (Trim(line).empty()) {
            if (!paragraphs.back().empty())
                paragraphs.emplace_back();
            continue;
        }
        paragraphs.back().push_back(line);
    }
    if (paragraphs.back().empty())
        paragraphs.pop_back();
    return paragraphs;
}

std::string Joined(const std::vector<std::string_view>& lines, std::size_t from)
{
    std::string text;
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::string_view line = Trim(lines[i]);
        if (line.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text.append(line);
    }
    return Tidy(text);
}

std::string WithoutLinkBraces(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    CNextByte closers(text, '}');
    CNextByte openers(text, '{');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "{x}" is a link; a brace that closes nothing stays.
        if (text[i] == '{') {
            const std::size_t close = closers.After(i);
            const std::size_t reopen = openers.After(i);
            // The closing brace must come before the next opening one: "{a {b}" keeps its first
            // brace and becomes "{a b".
            if (close != std::string_view::npos && (reopen == std::string_view::npos || close < reopen)) {
                out.append(text.substr(i + 1, close - i - 1));
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Returns null and leaves the entry as it was when the text is only blanks, so callers must check
// before using the sense.
CSense* AddTextSense(CEntry& entry, CSenseKind kind, std::string_view text)
{
    if (Trim(text).empty())
        return nullptr;
    CSense& sense = entry.senses.Add();
    sense.kind = kind;
    AssignTidy(sense.words.Add().text, text);
    return &sense;
}
