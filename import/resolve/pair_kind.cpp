/*
 * Judges from a source's metadata whether both sides are one language, and gives that language's
 * name or a generic word when none is known.
 */
#include "pair_kind.h"

bool MakesOneLanguagePair(const CSourceInfo& info)
{
    if (info.definesWords)
        return true;
    if (info.pairsLanguages)
        return false;
    if (!info.from.empty() && !info.to.empty())
        return info.from == info.to;
    // A tie still counts as one language: 5 differing of 10 compared gives true, and so does 0 of
    // 0.
    return info.scriptsDiffering * 2 <= info.scriptsCompared;
}

std::string OneLanguageName(const CSourceInfo& info)
{
    if (!info.from.empty())
        return info.from;
    if (!info.to.empty())
        return info.to;
    return "Language";
}
