/*
 * Picks a source's format by auction: each format bids on one shared probe, and the winner's plan,
 * completed with its format and the argument, goes to the caller.
 */
#include "source_resolver.h"

#include "import_error.h"
#include "read/source_probe.h"

CSourcePlan ResolveSource(const std::string& argument, const std::string& dictdFolder)
{
    if (argument.empty())
        throw CImportError("\"\"", "an empty name is no dictionary");
    CSourceProbe probe(argument, dictdFolder);
    CBid best;
    for (const CSourceFormat* const* format = SourceFormats(); *format; ++format) {
        CBid bid = (*format)->bid(probe);
        // Strictly more, so of equal bids the one earlier in SourceFormats stays.
        if (bid.score > best.score) {
            best = std::move(bid);
            best.plan.format = *format;
        }
    }
    if (best.score == 0)
        throw CImportError(argument, probe.Refusal());
    if (!best.refusal.empty())
        throw CImportError(best.refusalFile, best.refusal);
    best.plan.argument = argument;
    return best.plan;
}
