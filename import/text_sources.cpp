/*
 * Reads tab-separated and Ding dictionaries into direction builders. Each reader loads its file as
 * UTF-8, walks the lines, cuts them into headwords and translations, and hands these to a builder
 * while counting what it skips or changes; it then returns a source description named after the
 * file. Lines and their pieces are views into the loaded text, which therefore has to outlive the
 * walk. A Ding line feeds both builders, its words being headwords in one and translations in the
 * other. The format tests only look at a sample of text and build nothing.
 */
#include "text_sources.h"

#include "file_input.h"
#include "text_encoding.h"
#include "text_pieces.h"

#include <cstring>

namespace {

std::string ReadText(const std::string& path)
{
    std::string text = ReadWholeFile(path);
    const bool marked = StripByteOrderMark(text);
    EnsureUtf8(text, marked, path);
    return text;
}

// Calls |visit| with each line of |text| that is neither empty nor a
// comment; progress goes out every few thousand lines.
template <typename Visit>
void ForEachLine(const std::string& text, const CReadOptions& options, Visit visit)
{
    std::size_t position = 0;
    std::size_t count = 0;
    while (position < text.size()) {
        std::size_t end = text.find('\n', position);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + position, end - position);
        position = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Lines are counted before blank lines and comments are dropped, so a long stretch of
        // comments still reports progress.
        if (options.progress && ++count % 8192 == 0)
            options.progress(static_cast<double>(position) / static_cast<double>(text.size()));
        // The blank test has to come first, because front() needs a line that is not empty. A "#"
        // marks a comment only as the very first character: " #x" is passed on.
        if (Trim(line).empty() || line.front() == '#')
            continue;
        visit(line);
    }
    if (options.progress)
        options.progress(1.0);
}

// Does for a single separator what the template in text_pieces.h does for a set. The last piece is
// visited even when it is empty, so an empty |text| gives one empty piece.
template <typename Visit>
void SplitTopLevel(std::string_view text, char separator, Visit visit)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The kinds of bracket share one depth. A stray closing bracket at depth 0 changes
        // nothing, while an opening one that is never closed keeps the separators after it from
        // splitting.
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0)
            --depth;
        else if (c == separator && depth == 0) {
            visit(text.substr(start, i - start));
            start = i + 1;
        }
    }
    visit(text.substr(start));
}

// Splits at " | " (Ding's part separator, which never stands inside a part).
std::vector<std::string_view> DingParts(std::string_view side)
{
    // There is at least one part, an empty one for an empty side, and empty parts keep their
    // place, so that an index means the same part on both sides of a line.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = side.find(" | ", start);
        if (bar == std::string_view::npos) {
            parts.push_back(side.substr(start));
            return parts;
        }
        parts.push_back(side.substr(start, bar - start));
        start = bar + 3;
    }
}

struct CDingWord
{
    std::string headword;       // bare, for the list
    CTranslationText translation; // bare plus grammar and labels
    bool verb = false;          // marked {v}, {vi}, {vt} or {vr}
};

// Parts a word from its grammar and labels: "Haus {n} [arch.]" gives the bare text "Haus" and the
// extra text "(n) [arch.]", with braces turned into parentheses.
CDingWord ParseDingWord(std::string_view text)
{
    CDingWord word;
    std::string bare;
    std::string extra;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            const std::size_t end = text.find(c == '{' ? '}' : ']', i + 1);
            // A bracket that is never closed falls through and stays in the word as an ordinary
            // character.
            if (end != std::string_view::npos) {
                const std::string_view inside = Trim(text.substr(i + 1, end - i - 1));
                if (!inside.empty()) {
                    if (c == '{' && (inside == "v" || inside == "vi" || inside == "vt" || inside == "vr"))
                        word.verb = true;
                    extra += extra.empty() ? "" : " ";
                    extra += c == '{' ? '(' : '[';
                    extra += inside;
                    extra += c == '{' ? ')' : ']';
                }
                // The blank keeps the words on either side of the bracket from running together;
                // Tidy takes out any surplus.
                bare += ' ';
                i = end + 1;
                continue;
            }
        }
        bare += c;
        ++i;
    }
    word.translation.bare = Tidy(bare);
    word.translation.extra = extra;
    word.headword = word.translation.bare;
    return word;
}

// The words of one Ding part, and whether any is a verb.
std::vector<CDingWord> DingWords(std::string_view part, bool& anyVerb)
{
    std::vector<CDingWord> words;
    anyVerb = false;
    SplitTopLevel(part, ';', [&](std::string_view alternative) {
        CDingWord word = ParseDingWord(alternative);
        // An alternative of nothing but brackets, or the empty one after a closing ";", has no
        // headword. It is dropped before its verb mark can count.
        if (word.headword.empty())
            return;
        anyVerb = anyVerb || word.verb;
        words.push_back(std::move(word));
    });
    return words;
}

// Stores the translations of |to| once and files each word of |from| with that same block, so
// alternatives share one copy. |scratch| is working space: its old content is cleared here, and
// the caller keeps it so that its memory is used again.
void FileDingPart(const std::vector<CDingWord>& from, const std::vector<CDingWord>& to, bool stripTo,
                  CDirectionBuilder& out, std::vector<CTranslationText>& scratch, CImportStats& stats)
{
    scratch.clear();
    for (const CDingWord& word : to)
        scratch.push_back(word.translation);
    const char* block = out.StoreTranslations(scratch.data(), scratch.size());
    // Without a block the headwords would have nothing to refer to, so none is added.
    if (!block)
        return;
    for (const CDingWord& word : from) {
        std::string_view headword = word.headword;
        // More than three bytes means that something is left after the prefix: "to go" becomes
        // "go". Only the view is shortened, so the word itself still reads "to go" where it serves
        // as a translation.
        if (stripTo && headword.size() > 3 && headword.compare(0, 3, "to ") == 0) {
            headword.remove_prefix(3);
            stats.Count(stats.transformations, "\"to \" dropped before English verbs in headwords");
        }
        out.AddHeadword(headword, block, CDirectionBuilder::kOwnHeadword);
    }
}

std::string ShortNameOf(const std::string& path)
{
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    // "/data/eng-deu.txt" gives "eng-deu". A dot at the very start is kept, since cutting there
    // would leave an empty name.
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

bool AnyLine(const std::string& head, bool (*test)(std::string_view))
{
    std::size_t position = 0;
    int lines = 0;
    while (position < head.size() && lines < 200) {
        std::size_t end = head.find('\n', position);
        if (end == std::string::npos)
            end = head.size();
        const std::string_view line(head.data() + position, end - position);
        position = end + 1;
        // Comments and empty lines do not use up the 200 lines, so a long opening comment does not
        // hide the entries that follow it in |head|.
        if (line.empty() || line.front() == '#')
            continue;
        ++lines;
        if (test(line))
            return true;
    }
    return false;
}

} // namespace

bool LooksLikeDing(const std::string& head)
{
    return AnyLine(head, [](std::string_view line) { return line.find(" :: ") != std::string_view::npos; });
}

bool LooksLikeTabSeparated(const std::string& head)
{
    return AnyLine(head, [](std::string_view line) { return line.find('\t') != std::string_view::npos; });
}

CSourceInfo ReadTabSeparated(const std::string& path, CDirectionBuilder& out, const CReadOptions& options,
                             CImportStats& stats)
{
    const std::string text = ReadText(path);
    std::vector<CTranslationText> translations;
    std::size_t entries = 0;
    ForEachLine(text, options, [&](std::string_view line) {
        // Counted before the line is checked, so the total includes the lines skipped below.
        ++entries;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            stats.Count(stats.skipped, "line without a tab");
            return;
        }
        translations.clear();
        std::size_t start = tab + 1;
        // Each field after the first tab is one translation: "a", "b" and "c" between tabs give
        // the headword "a" with "b" and "c". A tab at the end of the line adds an empty
        // translation.
        for (;;) {
            const std::size_t next = line.find('\t', start);
            const std::string_view field = line.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
            translations.push_back(CTranslationText{Tidy(field), "", true});
            if (next == std::string_view::npos)
                break;
            start = next + 1;
        }
        out.AddEntry(Tidy(line.substr(0, tab)), translations);
    });
    stats.entriesRead.emplace_back(path, entries);
    CSourceInfo info;
    info.shortName = ShortNameOf(path);
    LanguagesFromCodes(info, info.shortName);
    return info;
}

CSourceInfo ReadDing(const std::string& path, CDirectionBuilder& forward, CDirectionBuilder& backward,
                     const CReadOptions& options, CImportStats& stats)
{
    const std::string text = ReadText(path);
    std::vector<CTranslationText> scratch;
    std::size_t entries = 0;
    ForEachLine(text, options, [&](std::string_view line) {
        ++entries;
        const std::size_t separator = line.find(" :: ");
        if (separator == std::string_view::npos) {
            stats.Count(stats.skipped, "line without \" :: \"");
            return;
        }
        const std::vector<std::string_view> left = DingParts(line.substr(0, separator));
        const std::vector<std::string_view> right = DingParts(line.substr(separator + 4));
        // Parts pair up by position. With three on the left and two on the right, two pairs are
        // read and the surplus of one is counted after the loop.
        const std::size_t pairs = std::min(left.size(), right.size());
        bool filed = false;
        for (std::size_t i = 0; i < pairs; ++i) {
            bool leftVerb = false;
            bool rightVerb = false;
            const std::vector<CDingWord> leftWords = DingWords(left[i], leftVerb);
            const std::vector<CDingWord> rightWords = DingWords(right[i], rightVerb);
            // Headwords without translations, or the reverse, cannot be filed in either direction,
            // so the pair is left out of both.
            if (leftWords.empty() || rightWords.empty()) {
                stats.Count(stats.transformations, "Ding parts with an empty side left out");
                continue;
            }
            FileDingPart(leftWords, rightWords, false, forward, scratch, stats);
            // A verb mark on either side is enough: in "gehen {vi} :: to go" only the left word
            // has one, yet the headword here becomes "go". The forward call never strips, as its
            // headwords come from the left side.
            FileDingPart(rightWords, leftWords, leftVerb || rightVerb, backward, scratch, stats);
            filed = true;
        }
        if (left.size() != right.size())
            stats.Count(stats.transformations, "Ding parts without a counterpart on the other side left out",
                        std::max(left.size(), right.size()) - pairs);
        // One filed pair is enough for the line to count as used, even if its other parts were
        // left out.
        if (!filed)
            stats.Count(stats.skipped, "no part with words on both sides");
    });
    stats.entriesRead.emplace_back(path, entries);
    CSourceInfo info;
    info.shortName = ShortNameOf(path);
    LanguagesFromCodes(info, info.shortName);
    return info;
}
