// WikDict's dictd text. An entry of one sense:
//
//   eclair /ɪˈklɛə/ <n>
//   eclair, tuulihattu                          its words
//   oblong, chocolate-covered pastry            its gloss
//
// An entry of several numbers them, each number starting the words line,
// and a gloss may be missing:
//
//   1. noin, osapuilleen
//   2. hoitaa
//   concerned with, engaged in
//
// The converter leaks the numbers of a sense's glosses: the first onto the
// end of its words line, the others onto lines of their own, indented:
//
//   7. talo 2.
//   human abode
//    3.
//   archetypal structure of a human abode
//
// All those glosses are the notes of the one sense. Some older databases
// write the gloss in brackets before the words instead ("1.  [Insecte à
// miel] arı, balarısı", French–Turkish). Glosses may keep remains of wiki
// markup ("}} ognuna delle dodici …", "{{!}}"), which go.

#include "freedict_body.h"

#include "notation/bracket_groups.h"
#include "notation/freedict_notation.h"
#include "notation/sense_numbers.h"
#include "text_lines.h"
#include "text_pieces.h"

#include <vector>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether |line| is an indented number alone (" 3."), the leaked number of
// the next gloss of the sense before.
bool IsGlossNumber(std::string_view line)
{
    if (line.empty() || line.front() != ' ')
        return false;
    line = Trim(line);
    std::size_t length = 0;
    return StoppedNumber(line, length) != 0 && length == line.size();
}

// |words| without a leaked gloss number at its end ("talo 2.").
std::string_view WithoutGlossNumber(std::string_view words)
{
    std::size_t end = words.size();
    if (end < 4 || words[end - 1] != '.' || !IsDigit(words[end - 2]))
        return words;
    end -= 2;
    while (end > 0 && IsDigit(words[end - 1]))
        --end;
    return end > 0 && words[end - 1] == ' ' ? Trim(words.substr(0, end - 1)) : words;
}

// A gloss without the remains of wiki markup.
std::string_view WithoutWikiRemains(std::string_view gloss)
{
    gloss = Trim(gloss);
    while (gloss.starts_with("}}"))
        gloss = Trim(gloss.substr(2));
    return gloss;
}

} // namespace

namespace {

// The parts as the entry writes them, each filed where it belongs.
void ReadParts(std::string_view body, CEntry& entry)
{
    CTextLines reader(body);
    std::string_view line;
    if (!reader.Next(line))
        return;
    entry.headword.assign(line);
    std::vector<std::string_view> lines;
    while (reader.Next(line))
        if (!Trim(line).empty())
            lines.push_back(line);

    // Numbered: "1." first and "2." later, both at the start of a line.
    std::size_t length = 0;
    bool numbered = !lines.empty() && StoppedNumber(lines.front(), length) == 1;
    bool second = false;
    for (std::size_t i = 1; numbered && i < lines.size() && !second; ++i)
        second = StoppedNumber(lines[i], length) == 2;
    numbered = numbered && second;

    CSense* sense = nullptr;
    std::uint64_t next = 1;
    // A sense may have very many glosses.
    CNoteList glosses;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        line = lines[i];
        std::string_view content;
        const CSenseKind kind = ClassifyFreeDictLine(line, content);
        if (kind != CSenseKind::Translation) {
            CSense& other = entry.senses.Add();
            other.kind = kind;
            other.words.Add().text.assign(content);
            // A note belongs to the sense before; the clean stage attaches it.
            if (kind != CSenseKind::Note)
                sense = nullptr;
            continue;
        }
        if (IsGlossNumber(line))
            continue;
        const bool starts = numbered ? StoppedNumber(line, length) == next : sense == nullptr;
        if (!starts) {
            // A gloss; a stray one before any sense is dropped with its
            // number by the clean stage.
            if (sense)
                glosses.Add(sense->notes, WithoutWikiRemains(content));
            continue;
        }
        sense = &entry.senses.Add();
        if (numbered) {
            ++next;
            content = Trim(line.substr(length));
        }
        // A gloss in brackets before the words.
        std::string_view gloss;
        if (const std::size_t skip = content.starts_with('[') ? LeadingLabel(content, gloss) : 0) {
            glosses.Add(sense->notes, gloss);
            content = content.substr(skip);
        }
        // A leaked number on the line after the gloss shows that the one at
        // the end of the words is leaked too.
        if (i + 2 < lines.size() && IsGlossNumber(lines[i + 2]))
            content = WithoutGlossNumber(content);
        if (!content.empty())
            AddFreeDictWords(content, *sense);
    }
}

} // namespace

void ReadWikDictBody(std::string_view body, CEntry& entry)
{
    ReadParts(body, entry);
    // Then FreeDict's notation inside them, taken apart.
    ParseFreeDictEntry(entry, true);
}
