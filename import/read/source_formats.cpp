/*
 * Gathers the format descriptors in one static array closed by nullptr, so a caller can walk it
 * without a count.
 */
#include "source_format.h"

#include "dictd_reader.h"
#include "ding_reader.h"
#include "stardict_reader.h"
#include "tsv_reader.h"

const CSourceFormat* const* SourceFormats()
{
    static const CSourceFormat* const kFormats[] = {&kDictdFormat, &kStarDictFormat, &kDingFormat, &kTabSeparatedFormat,
                                                    nullptr};
    return kFormats;
}
