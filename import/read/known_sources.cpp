/*
 * Chooses the reader for a dictionary by looking its file name and title up in a constant table,
 * one table for dictd and one for StarDict. Both lookups go through the same template, which walks
 * the rows in order and asks the match in each whether it fits. A source that fits no row gets the
 * last one, so a caller receives a valid reference to static data in any case. A dictd dialect can
 * also be fetched by its own name, without matching.
 */
#include "known_sources.h"

#include "definition_body.h"
#include "ding_text_body.h"
#include "freedict_body.h"
#include "stardict_dialect.h"

#include <cstring>

namespace {

// In the order they are tried: the first that matches is the dialect, the
// last matches every database.
const CDictdDialect kDictdDialects[] = {
    {"gcide",
     {.fileName = "gcide", .titleStart = "The Collaborative International Dictionary of English"},
     ReadGcideBody,
     "eng",
     false},
    {"WordNet", {.fileName = "wn", .titleStart = "WordNet"}, ReadWordNetBody, "eng", false},
    {"Jargon File", {.fileName = "jargon", .titleStart = "The Jargon File"}, ReadJargonBody, "eng", false},
    {"FOLDOC",
     {.fileName = "foldoc", .titleStart = "The Free On-line Dictionary of Computing"},
     ReadFoldocBody,
     "eng",
     false},
    {"Devil's Dictionary", {.fileName = "devil", .titleStart = "The Devil's Dictionary"}, ReadDevilBody, "eng", false},
    {"Elements", {.fileName = "elements", .titleStart = "The Elements"}, ReadElementsBody, "eng", false},
    {"V.E.R.A.", {.fileName = "vera", .titleStart = "V.E.R.A."}, ReadVeraBody, "eng", false},
    // Ding's German–English data for dictd (dict-de-en).
    {"Ding",
     {.fileName = "english-german", .titleStart = "English - German Dictionary"},
     ReadDingTextBody,
     nullptr,
     false},
    {"Ding",
     {.fileName = "german-english", .titleStart = "German - English Dictionary"},
     ReadDingTextBody,
     nullptr,
     false},
    // FreeDict databases made from Wiktionary ("FreeDict+WikDict").
    {"WikDict", {.titleHolds = "WikDict"}, ReadWikDictBody, nullptr, true},
    // FreeDict's Japanese databases, made from JMdict.
    {"JMdict", {.fileNameStart = "freedict-jpn-"}, ReadJMdictBody, nullptr, false},
    {"JMdict", {.titleStart = "Japanese-", .titleHolds = "FreeDict"}, ReadJMdictBody, nullptr, false},
    // FreeDict's older databases, and any other dictd database.
    {"FreeDict", {}, ReadFreeDictBody, nullptr, false},
};

// The last row has no readEntry, so a caller must test that pointer before calling through it.
// "XMLittr" stops short of the accented letter, so the title fits however that letter is encoded.
const CStarDictDialect kStarDictDialects[] = {
    // stardict-xmlittre: Littré's French dictionary.
    {"Littré", {.fileName = "XMLittre", .titleStart = "XMLittr"}, ReadLittre, "fra"},
    // stardict-czech's czech-cizi, "Slovník cizích slov": foreign words
    // explained in Czech.
    {"Slovník cizích slov", {.fileName = "czech-cizi", .title = "Slovník cizích slov"}, ReadCzechForeignWords, "ces"},
    {"StarDict", {}, nullptr, nullptr},
};

// The bound N is deduced from the table, so a new row needs no change here, but it must stand
// before the last row to be tried.
template <typename Dialect, std::size_t N>
const Dialect& Find(const Dialect (&dialects)[N], std::string_view name, std::string_view title)
{
    // The loop stops one short of the end because the last row has an empty match, which Matches
    // answers with false. That row is returned by its position instead.
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (dialects[i].known.Matches(name, title))
            return dialects[i];
    return dialects[N - 1];
}

} // namespace

bool CSourceMatch::Matches(std::string_view name, std::string_view sourceTitle) const
{
    if ((fileName && name == fileName) || (fileNameStart && name.starts_with(fileNameStart)))
        return true;
    // Without this test a row known by file name alone would fit any source: its three title
    // conditions are null, and the return below would find them all fulfilled.
    if ((!title && !titleStart && !titleHolds) || sourceTitle.empty())
        return false;
    // With titleStart "Japanese-" and titleHolds "FreeDict", the title "Japanese-English FreeDict
    // Dictionary" fits and "Japanese-English" does not.
    return (!title || sourceTitle == title) && (!titleStart || sourceTitle.starts_with(titleStart)) &&
           (!titleHolds || sourceTitle.find(titleHolds) != std::string_view::npos);
}

// Row order decides when several rows fit: a title that starts with "Japanese-" and holds both
// "FreeDict" and "WikDict" gets the WikDict row, which stands above those for JMdict.
const CDictdDialect& DictdDialectOf(std::string_view name, std::string_view title)
{
    return Find(kDictdDialects, name, title);
}

const CDictdDialect& DictdDialectNamed(std::string_view name)
{
    // "Ding" and "JMdict" each name two rows. The first is returned, which does no harm while both
    // rows of a pair differ in nothing but their match.
    for (const CDictdDialect& dialect : kDictdDialects)
        if (name == dialect.name)
            return dialect;
    return kDictdDialects[std::size(kDictdDialects) - 1];
}

const CStarDictDialect& StarDictDialectOf(std::string_view name, std::string_view bookname)
{
    return Find(kStarDictDialects, name, bookname);
}
