#include "freedict_notation.h"

#include "text_pieces.h"

#include <cctype>

namespace {

// |text| without a sense number at its start ("1. ", "2) "), trimmed.
std::string_view WithoutSenseNumber(std::string_view text)
{
    const std::size_t number = SenseNumberLength(text);
    return number ? Trim(text.substr(number)) : text;
}

// Where a pronunciation "/…/" starts at |at| (a slash at the start or after
// a blank or parenthesis, closed by a slash before a blank, comma,
// parenthesis, semicolon or the end, with no blank just inside either
// slash), returns the position after it; otherwise npos. |slashes| finds
// the closing slash.
std::size_t PronunciationEnd(std::string_view text, std::size_t at, CNextByte& slashes)
{
    if (text[at] != '/' || (at > 0 && text[at - 1] != ' ' && text[at - 1] != '('))
        return std::string_view::npos;
    if (at + 1 >= text.size() || text[at + 1] == ' ' || text[at + 1] == '/')
        return std::string_view::npos;
    const std::size_t close = slashes.After(at);
    if (close == std::string_view::npos || text[close - 1] == ' ')
        return std::string_view::npos;
    const std::size_t after = close + 1;
    if (after < text.size() && text[after] != ' ' && text[after] != ',' && text[after] != ')' && text[after] != ';')
        return std::string_view::npos;
    return after;
}

// Where the next bracket or slash of |item| is from |from| on, or its end. A
// plain loop: find_first_of calls memchr once per byte.
std::size_t NextSpecial(std::string_view item, std::size_t from)
{
    for (std::size_t i = from; i < item.size(); ++i)
        if (item[i] == '<' || item[i] == '[' || item[i] == '/')
            return i;
    return item.size();
}

} // namespace

namespace {

// The part of a headword line that is the headword, untidied.
std::string_view HeadwordPart(std::string_view line)
{
    line = WithoutSenseNumber(Trim(line));
    CNextByte slashes(line, '/');
    CNextByte closers(line, '>');
    std::size_t cut = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '/' && PronunciationEnd(line, i, slashes) != std::string_view::npos) {
            cut = i;
            break;
        }
        if (line[i] == '<' && i > 0 && line[i - 1] == ' ' && closers.After(i - 1) != std::string_view::npos) {
            cut = i;
            break;
        }
    }
    return line.substr(0, cut);
}

} // namespace

std::string HeadwordOfLine(std::string_view line)
{
    return Tidy(HeadwordPart(line));
}

void CutHeadwordLine(std::string& headword)
{
    AssignTidy(headword, HeadwordPart(headword));
}

void ParseFreeDictWord(std::string_view item, CEntryWord& word, std::size_t& pronunciations)
{
    // Most items are a bare word or two; the rest is copied in runs up to
    // the next bracket or slash, which is where all the work is.
    if (NextSpecial(item, 0) == item.size()) {
        AssignTidy(word.text, WithoutSenseNumber(Trim(item)));
        word.label.clear();
        return;
    }
    std::string bare;
    std::string grammar;
    std::string labels;
    bare.reserve(item.size());
    CNextByte angles(item, '>');
    CNextByte squares(item, ']');
    CNextByte slashes(item, '/');
    for (std::size_t i = 0; i < item.size();) {
        const std::size_t special = NextSpecial(item, i);
        bare.append(item.data() + i, special - i);
        i = special;
        if (i == item.size())
            break;
        const char c = item[i];
        if (c == '<' || c == '[') {
            const std::size_t end = (c == '<' ? angles : squares).After(i);
            if (end != std::string_view::npos) {
                const std::string_view inside = Trim(item.substr(i + 1, end - i - 1));
                if (c == '<') {
                    const std::string_view first = Trim(inside.substr(0, inside.find(',')));
                    if (grammar.empty() && !first.empty())
                        grammar.append("(").append(first).append(")");
                } else if (!inside.empty()) {
                    labels += labels.empty() ? "" : " ";
                    labels.append("[").append(inside).append("]");
                }
                i = end + 1;
                bare += ' ';
                continue;
            }
        }
        if (c == '/') {
            const std::size_t end = PronunciationEnd(item, i, slashes);
            if (end != std::string_view::npos) {
                ++pronunciations;
                i = end;
                continue;
            }
        }
        bare += c;
        ++i;
    }
    AssignTidy(word.text, WithoutSenseNumber(Trim(bare)));
    word.label = std::move(grammar);
    if (!labels.empty())
        word.label += (word.label.empty() ? "" : " ") + labels;
}

std::string WithoutBraces(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != '{' && c != '}')
            out += c;
    return Tidy(out);
}

std::string LooseKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // UTF-8 of U+00C0..U+00DE (except U+00D7) folds to U+00E0..U+00FE.
            if (c == 0xC3 && i + 1 < text.size()) {
                unsigned char next = static_cast<unsigned char>(text[i + 1]);
                // "É" is C3 89 and becomes C3 A9, "é". 0x97 is the multiplication sign, which has
                // no small form.
                if (next >= 0x80 && next <= 0x9E && next != 0x97)
                    next += 0x20;
                key += static_cast<char>(c);
                key += static_cast<char>(next);
                ++i;
                continue;
            }
            key += static_cast<char>(c);
        } else if (std::isalnum(c)) {
            key += static_cast<char>(std::tolower(c));
        }
    }
    return key;
}
