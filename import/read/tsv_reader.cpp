/*
 * Reads each line as a headword and its one-word senses. One tab in the head is enough for Bid to
 * claim a file; Read then decodes the whole text and fills a single entry anew for each line,
 * handing it to the first sink before the next line overwrites it.
 */
#include "tsv_reader.h"

#include "text_source.h"

namespace {

CBid Bid(CSourceProbe& probe)
{
    // The lowest bid ResolveSource accepts, so a format that bids 2 or more wins the file.
    return TextBid(probe, 1, LooksLikeTabSeparated);
}

CSourceInfo Read(const CSourcePlan& plan, CReadContext& context)
{
    const std::string text = ReadSourceText(*plan.text, *context.stats);
    CEntry entry;
    entry.file = &plan.path;
    std::size_t entries = 0;
    ForEachTextLine(text, context, [&](std::string_view line, std::size_t number) {
        ++entries;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            context.stats->Skip(CSkipReason::LineWithoutTab);
            return;
        }
        entry.Clear();
        // Words as they stand, but for their blanks.
        AssignTidy(entry.headword, line.substr(0, tab));
        entry.position = CFilePosition::Line(number);
        // In "Haus\thouse\thome" the fields start at 5 and 11; a tab at the line's end adds an
        // empty sense.
        for (std::size_t start = tab + 1;;) {
            const std::size_t next = line.find('\t', start);
            AssignTidy(entry.senses.Add().words.Add().text,
                       line.substr(start, next == std::string_view::npos ? next : next - start));
            if (next == std::string_view::npos)
                break;
            start = next + 1;
        }
        context.sinks[0]->Add(entry);
    });
    context.stats->entriesRead.emplace_back(plan.path, entries);
    return TextSourceInfo(plan.path);
}

} // namespace

bool LooksLikeTabSeparated(const std::string& head)
{
    return AnyHeadLine(head, [](std::string_view line) { return line.find('\t') != std::string_view::npos; });
}

const CSourceFormat kTabSeparatedFormat = {"tab-separated text", false, Bid, Read};
