/*
 * Cuts a definition body into lines, groups them, joins a group into one tidied string and hangs
 * text on an entry as a sense. The grouped lines are views into the body, which must outlive them;
 * joining makes the copy.
 */
#include "definition_body.h"

#include "notation/notation_tokens.h"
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
    // One paragraph is open from the start, so back() is valid before any line is read.
    std::vector<std::vector<std::string_view>> paragraphs(1);
    CTextLines lines(body);
    std::string_view line;
    while (lines.Next(line)) {
        if (Trim(line).empty()) {
            // A run of blank lines opens just one new paragraph.
            if (!paragraphs.back().empty())
                paragraphs.emplace_back();
            continue;
        }
        paragraphs.back().push_back(line);
    }
    // Trailing blank lines leave an empty paragraph open; a blank body thus gives an empty list,
    // with no paragraph 0.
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
    CNotationTokens tokens(text, TokenClass::Brace);
    for (CNotationToken token; tokens.Next(token);) {
        if (!token.Opens(CBracket::Brace)) {
            out.append(token.text);
            continue;
        }
        // "{x}" is a link; a brace that closes nothing stays, with the text
        // up to the next brace.
        const std::size_t open = token.at;
        bool brace = false;
        while (!brace && tokens.Next(token))
            brace = token.kind != CTokenKind::Text;
        if (brace && token.Closes(CBracket::Brace)) {
            out.append(text.substr(open + 1, token.at - open - 1));
            continue;
        }
        // In "a {b {c}" the second brace, at 5, opens too: "{b " is copied and reading resumes at
        // 5, giving "a {b c".
        const std::size_t next = brace ? token.at : text.size();
        out.append(text.substr(open, next - open));
        tokens.SkipTo(next);
    }
    return out;
}

CSense* AddTextSense(CEntry& entry, CSenseKind kind, std::string_view text)
{
    // Tested before Add, so blank text leaves no empty sense behind; callers must expect null.
    if (Trim(text).empty())
        return nullptr;
    CSense& sense = entry.senses.Add();
    sense.kind = kind;
    AssignTidy(sense.words.Add().text, text);
    return &sense;
}
