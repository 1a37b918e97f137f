#pragma once

#include "source_format.h"

#include <string>

// The whole text of a text source, from the file its probe opened: the
// head read then and the rest read now, once, so that a pipe works too.
// Each line is taken for what it is: a line that is valid UTF-8 is UTF-8,
// another is read as Windows-1252 and counted in |stats| (a list in UTF-8
// with a word pasted from an 8-bit file keeps the rest as it is). A text
// that starts with a UTF-8 byte order mark says it is UTF-8, and a line
// that is not is an error. The mark itself is dropped.
std::string ReadSourceText(COpenedText& source, CImportStats& stats);

// Calls |visit(line, number)| with each line of |text| that is neither
// blank nor a comment ("#" first), and reports progress every few thousand
// lines.
template <typename Visit>
void ForEachTextLine(const std::string& text, const CReadContext& context, Visit visit);

// A text format's bid: |score| when the probe's file is text whose head
// |looksLike| recognises, else none.
CBid TextBid(CSourceProbe& probe, int score, bool (*looksLike)(const std::string& head));

// What a text source says about itself: its name, without folder and
// extension, and the languages whose codes end that name ("de-en"); and
// that it pairs two languages, as text formats do.
CSourceInfo TextSourceInfo(const std::string& path);

// True when a non-comment line among the first of |head| passes |test|.
bool AnyHeadLine(const std::string& head, bool (*test)(std::string_view));

#include "text_lines.h"
#include "text_pieces.h"

template <typename Visit>
void ForEachTextLine(const std::string& text, const CReadContext& context, Visit visit)
{
    CTextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        if (context.progress && lines.Number() % 8192 == 0)
            context.progress(static_cast<double>(lines.Consumed()) / static_cast<double>(text.size()));
        if (Trim(line).empty() || line.front() == '#')
            continue;
        visit(line, lines.Number());
    }
    if (context.progress)
        context.progress(1.0);
}
