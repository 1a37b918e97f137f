/*
 * Reduces markup to text in one pass from left to right. Ordinary characters are copied, entities
 * are decoded on the way, and a tag is dropped, turned into a line break, or used to skip the
 * element it opens. Which elements are skipped depends on the kind of markup.
 */
#include "markup_text.h"

#include "case_fold.h"
#include "html_entities.h"

#include <cctype>

namespace {

// Stops at the first character that cannot belong to a name, so attributes and a final slash fall
// away: "/P" gives "p" and "br/" gives "br". |tag| must not be empty, which the caller checks.
std::string LowerTagName(std::string_view tag)
{
    std::size_t i = tag.front() == '/' ? 1 : 0;
    std::string name;
    while (i < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[i])) || tag[i] == '-' || tag[i] == ':'))
        name += FoldAscii(tag[i++]);
    return name;
}

bool BreaksLine(const std::string& name, bool closing)
{
    if (name == "br" || name == "hr")
        return true;
    return closing && (name == "p" || name == "div" || name == "li" || name == "tr" || name == "dd" || name == "dt" ||
                       name == "h1" || name == "h2" || name == "h3" || name == "blockquote");
}

} // namespace

std::string MarkupToText(std::string_view markup, CMarkup kind, bool full, CImportStats& stats)
{
    std::string out;
    out.reserve(markup.size());
    for (std::size_t i = 0; i < markup.size();) {
        const char c = markup[i];
        if (c == '&') {
            // A result of 0 means no entity was decoded, and the "&" is then copied below like any
            // other character.
            const std::size_t used = DecodeEntity(markup, i, out);
            if (used > 0) {
                i += used;
                continue;
            }
        }
        if (c != '<') {
            // Line ends in HTML source are only spacing.
            out += kind == CMarkup::Html && (c == '\n' || c == '\r') ? ' ' : c;
            ++i;
            continue;
        }
        const std::size_t close = markup.find('>', i);
        // A "<" with no ">" after it opens no tag: "a < b" comes out whole. The rest is copied as
        // it stands, entities included.
        if (close == std::string_view::npos) {
            out += markup.substr(i);
            break;
        }
        const std::string_view tag = markup.substr(i + 1, close - i - 1);
        i = close + 1;
        if (tag.empty())
            continue;
        const bool closing = tag.front() == '/';
        const std::string name = LowerTagName(tag);
        if (BreaksLine(name, closing)) {
            out += '\n';
            continue;
        }
        // XDXF parts that are not translations: skip to their end tag.
        if (kind == CMarkup::Xdxf && !closing && (name == "k" || name == "tr" || (name == "ex" && !full))) {
            // In "<k>cat</k>chat" the end tag is found at 6 and is 4 long, so reading goes on at
            // 10, with "chat". If the end tag is missing, the rest of the markup is left out.
            const std::string end = "</" + name + ">";
            const std::size_t at = markup.find(end, i);
            i = at == std::string_view::npos ? markup.size() : at + end.size();
            stats.Count(name == "k"    ? CChange::KeywordsLeftOut
                        : name == "tr" ? CChange::PronunciationsLeftOut
                                       : CChange::ExamplesLeftOut);
            continue;
        }
        // Dropping just the tags would leave the code between them in the text. The end tag is
        // sought without its ">" because blanks may stand before it.
        if (kind == CMarkup::Html && !closing && (name == "script" || name == "style")) {
            const std::string end = "</" + name;
            const std::size_t at = markup.find(end, i);
            const std::size_t after = at == std::string_view::npos ? std::string_view::npos : markup.find('>', at);
            i = after == std::string_view::npos ? markup.size() : after + 1;
        }
    }
    return out;
}
