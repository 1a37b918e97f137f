/*
 * Turns the text of one entry into a headword and a list of translations. ParseDictdEntry takes
 * the first line as the headword line and classifies each later one; translation lines are split
 * into items, and each item is parted into its bare text and an extra of grammar and labels. Notes
 * tie the lines together: one joins the last invertible translation before it, or waits for the
 * next translation line. Nothing is remembered between calls, and what was left out is reported to
 * the statistics once, at the end.
 */
#include "dictd_entry.h"

#include "text_pieces.h"
#include <cctype>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Collapses runs of spaces to one and trims.
// Drops a leading sense number: "1. ", "2) ", "3 " before a letter is not.
std::string_view WithoutSenseNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    // One to three digits, a mark and a blank are all required, so "1. Katze" gives "Katze" while
    // "1.5 kg" and "1999) x" stay whole. The size test comes first because text[i + 1] is read.
    if (i > 0 && i < 4 && i + 1 < text.size() && (text[i] == '.' || text[i] == ')') && text[i + 1] == ' ')
        return Trim(text.substr(i + 2));
    return text;
}

// Where a pronunciation "/…/" starts at |at| (a slash at the start or after
// a blank, closed by a slash before a blank, comma, parenthesis or the end,
// with no blank just inside either slash), returns the position after it;
// otherwise std::string_view::npos.
std::size_t PronunciationEnd(std::string_view text, std::size_t at)
{
    // The caller must pass a position inside the text. The test on the character before keeps the
    // slash of "and/or" from opening a pronunciation.
    if (text[at] != '/' || (at > 0 && text[at - 1] != ' ' && text[at - 1] != '('))
        return std::string_view::npos;
    if (at + 1 >= text.size() || text[at + 1] == ' ' || text[at + 1] == '/')
        return std::string_view::npos;
    // Only the nearest following slash is considered as the closing one; if it does not qualify,
    // no later slash is tried.
    const std::size_t close = text.find('/', at + 1);
    if (close == std::string_view::npos || text[close - 1] == ' ')
        return std::string_view::npos;
    const std::size_t after = close + 1;
    if (after < text.size() && text[after] != ' ' && text[after] != ',' && text[after] != ')' && text[after] != ';')
        return std::string_view::npos;
    return after;
}

enum class LineKind { Blank, Translation, Example, CrossReference, Note };

// Sets content to the trimmed line for every kind. Only the labels "Note" and "Notes" are cut off;
// other labels stay in the text, so "Usage: rare" becomes a note reading just that.
LineKind Classify(std::string_view line, std::string_view& content)
{
    // Only spaces count as indentation, and they must be counted before Trim removes them: the
    // tests for examples and labels depend on the depth.
    std::size_t indent = 0;
    while (indent < line.size() && line[indent] == ' ')
        ++indent;
    content = Trim(line);
    if (content.empty())
        return LineKind::Blank;
    if (indent >= 2 && content.front() == '"')
        return LineKind::Example;
    // A label: a capitalised word or two and a colon, or FreeDict's "see:".
    std::size_t colon = content.find(':');
    // The label must end within 20 characters and be followed by a blank and some text. Without
    // indentation only "see:" is accepted, so an unindented line with a colon remains a
    // translation.
    if (colon != std::string_view::npos && colon > 0 && colon <= 20 && colon + 1 < content.size() &&
        content[colon + 1] == ' ' && (indent >= 1 || content.compare(0, 4, "see:") == 0)) {
        const std::string_view label = content.substr(0, colon);
        bool labelLike = std::isalpha(static_cast<unsigned char>(label.front()));
        for (const char c : label)
            labelLike = labelLike && (std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '.');
        if (labelLike) {
            const std::string_view value = Trim(content.substr(colon + 1));
            if (label == "Note" || label == "Notes") {
                content = value;
                return LineKind::Note;
            }
            // Braces mark a reference whatever the label says. Comparing seven characters lets
            // "Synonym" and "Synonyms" both match.
            if (value.find('{') != std::string_view::npos || label == "see" || label == "See" ||
                label.substr(0, 7) == "Synonym" || label.substr(0, 7) == "Antonym") {
                return LineKind::CrossReference;
            }
            return LineKind::Note;
        }
    }
    return LineKind::Translation;
}

// Splits a translation line at commas and semicolons outside brackets.
template <typename Visit>
void SplitItems(std::string_view line, Visit visit)
{
    // One depth serves all four bracket types, so "essen <v, intr>, speisen" splits only at the
    // second comma. A stray closing bracket is ignored; an unclosed opening one keeps the rest of
    // the line in one item.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '(' || c == '[' || c == '<' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '>' || c == '}') && depth > 0)
            --depth;
        else if ((c == ',' || c == ';') && depth == 0) {
            visit(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // The remainder is visited even when empty. Items arrive untrimmed and may be empty, which the
    // visitor has to handle.
    visit(line.substr(start));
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

// One translation item: "Haus <neut> [archit.]" becomes bare "Haus" and
// extra "(neut) [archit.]".
CTranslationText TranslationOfItem(std::string_view item, std::size_t& pronunciations)
{
    CTranslationText text;
    // Most items are a bare word or two; the rest is copied in runs up to
    // the next bracket or slash, which is where all the work is.
    if (NextSpecial(item, 0) == item.size()) {
        text.bare = Tidy(WithoutSenseNumber(Trim(item)));
        return text;
    }
    std::string bare;
    // Grammar is written straight into the result, while labels are gathered apart and joined on
    // at the end. That puts grammar first even for "[cook.] essen <v>", which gives "(v) [cook.]".
    std::string& grammar = text.extra;
    std::string labels;
    bare.reserve(item.size());
    for (std::size_t i = 0; i < item.size();) {
        const std::size_t special = NextSpecial(item, i);
        bare.append(item.data() + i, special - i);
        i = special;
        if (i == item.size())
            break;
        const char c = item[i];
        if (c == '<' || c == '[') {
            const char close = c == '<' ? '>' : ']';
            const std::size_t end = item.find(close, i + 1);
            // A bracket that is never closed falls through to the end of the loop and is kept as
            // an ordinary character.
            if (end != std::string_view::npos) {
                const std::string_view inside = Trim(item.substr(i + 1, end - i - 1));
                if (c == '<') {
                    const std::string_view first = Trim(inside.substr(0, inside.find(',')));
                    // Only the first group with a usable first item counts: "<v, intr, v, trans>"
                    // gives "(v)", and later angle brackets are dropped from the text without a
                    // trace in the extra.
                    if (grammar.empty() && !first.empty())
                        grammar.append("(").append(first).append(")");
                } else if (!inside.empty()) {
                    labels += labels.empty() ? "" : " ";
                    labels.append("[").append(inside).append("]");
                }
                i = end + 1;
                // The blank stands in for the removed group, so that words on either side of it do
                // not run together.
                bare += ' ';
                continue;
            }
        }
        if (c == '/') {
            const std::size_t end = PronunciationEnd(item, i);
            // On success the whole pronunciation is skipped. Otherwise the slash is copied below,
            // as in "und/oder".
            if (end != std::string_view::npos) {
                ++pronunciations;
                i = end;
                continue;
            }
        }
        bare += c;
        ++i;
    }
    // The sense number is looked for after the groups are gone, since a label may have stood
    // before it.
    text.bare = Tidy(WithoutSenseNumber(Trim(bare)));
    if (!labels.empty())
        text.extra += (text.extra.empty() ? "" : " ") + labels;
    return text;
}

std::string WithoutBraces(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != '{' && c != '}')
            out += c;
    return Tidy(out);
}

} // namespace

std::string HeadwordOfLine(std::string_view line)
{
    line = WithoutSenseNumber(Trim(line));
    std::size_t cut = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Cutting at the first pronunciation also removes the inflected forms behind it: "eat
        // /ˈiːt/ (ate) <v>" is cut at 4 and gives "eat". Parentheses that come before any cut stay
        // in the headword.
        if (line[i] == '/' && PronunciationEnd(line, i) != std::string_view::npos) {
            cut = i;
            break;
        }
        if (line[i] == '<' && i > 0 && line[i - 1] == ' ' && line.find('>', i) != std::string_view::npos) {
            cut = i;
            break;
        }
    }
    return Tidy(line.substr(0, cut));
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
                // "É" is C3 89 and becomes C3 A9, "é". The excluded 0x97 is the multiplication
                // sign, which has no lower case.
                if (next >= 0x80 && next <= 0x9E && next != 0x97)
                    next += 0x20;
                key += static_cast<char>(c);
                key += static_cast<char>(next);
                ++i;
                continue;
            }
            // Other bytes from 0x80 up are copied unchanged, so capitals outside the folded range
            // still differ from their small letters.
            key += static_cast<char>(c);
        } else if (std::isalnum(c)) {
            key += static_cast<char>(std::tolower(c));
        }
    }
    return key;
}

void ParseDictdEntry(std::string_view body, bool full, CDictdEntry& entry, CImportStats& stats)
{
    // The caller may reuse one entry object for many calls, so the results of the previous call
    // are cleared first.
    entry.headword.clear();
    entry.translations.clear();
    std::vector<std::string> pendingNotes;
    // Counted here and handed to |stats| once: nearly every entry has
    // cross-references, so counting each line there would cost a lookup each.
    std::size_t longNotes = 0;
    std::size_t examples = 0;
    std::size_t crossReferences = 0;
    std::size_t pronunciations = 0;

    auto attachNote = [&](std::string_view note) {
        // The limit is in bytes, not characters, and a note of exactly 60 bytes is still kept.
        if (note.size() > kShortNoteLimit && !full) {
            ++longNotes;
            return;
        }
        std::string text = "(";
        text.append(Tidy(note)).append(")");
        // A note belongs to the last translation proper, not to an example
        // or reference kept with --full.
        for (auto translation = entry.translations.rbegin(); translation != entry.translations.rend(); ++translation) {
            if (translation->invertible) {
                translation->extra += (translation->extra.empty() ? "" : " ") + text;
                return;
            }
        }
        // No translation yet: the note waits for the next translation line that yields an item.
        pendingNotes.push_back(text);
    };

    bool first = true;
    std::size_t position = 0;
    // The test is <= so that an empty body still passes once and clears the way for an empty
    // headword. After a final newline it yields one more empty line, which counts as blank.
    while (position <= body.size()) {
        std::size_t end = body.find('\n', position);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view line = body.substr(position, end - position);
        position = end + 1;
        if (first) {
            first = false;
            entry.headword = HeadwordOfLine(line);
            continue;
        }
        std::string_view content;
        switch (Classify(line, content)) {
        case LineKind::Blank:
            break;
        case LineKind::Note:
            attachNote(content);
            break;
        case LineKind::Example:
            if (full)
                entry.translations.push_back(CTranslationText{Tidy(content), "", false});
            else
                ++examples;
            break;
        case LineKind::CrossReference:
            if (full)
                entry.translations.push_back(CTranslationText{WithoutBraces(content), "", false});
            else
                ++crossReferences;
            break;
        case LineKind::Translation: {
            // Remembers where this line's translations begin. The list may not grow at all,
            // because items without bare text are dropped; pending notes then keep waiting.
            const std::size_t before = entry.translations.size();
            SplitItems(WithoutSenseNumber(content), [&](std::string_view item) {
                CTranslationText text = TranslationOfItem(item, pronunciations);
                if (!text.bare.empty())
                    entry.translations.push_back(std::move(text));
            });
            if (entry.translations.size() > before && !pendingNotes.empty()) {
                // Waiting notes go to the first translation of the line, whereas a note that
                // follows a line goes to its last one.
                std::string& extra = entry.translations[before].extra;
                for (const std::string& note : pendingNotes)
                    extra += (extra.empty() ? "" : " ") + note;
                pendingNotes.clear();
            }
            break;
        }
        }
    }
    stats.Count(stats.transformations, "notes without a translation left out", pendingNotes.size());
    stats.Count(stats.transformations, "long notes left out", longNotes);
    stats.Count(stats.transformations, "examples left out", examples);
    stats.Count(stats.transformations, "cross-references left out", crossReferences);
    stats.Count(stats.transformations, "pronunciations left out", pronunciations);
}
