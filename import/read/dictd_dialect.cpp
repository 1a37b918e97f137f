/*
 * Settles which layout a dictd database uses and sends each entry body to the reader for that
 * layout. DictdDialectOf chooses from file name and title; its result then drives
 * DefinitionLanguage and ReadDictdBody. Nothing is remembered here, so the caller keeps the
 * dialect and passes it with each entry.
 */
#include "dictd_dialect.h"

#include "definition_body.h"
#include "ding_text_body.h"
#include "freedict_body.h"

namespace {

struct CKnownDatabase
{
    const char* name;
    const char* titleStart;
    CDictdDialect dialect;
};

// The dictionaries Debian ships for dictd that are not FreeDict's, by file
// name and by the start of their titles (a copy under another name is
// known by its title).
const CKnownDatabase kKnownDatabases[] = {
    {"gcide", "The Collaborative International Dictionary of English", CDictdDialect::Gcide},
    {"wn", "WordNet", CDictdDialect::WordNet},
    {"jargon", "The Jargon File", CDictdDialect::Jargon},
    {"foldoc", "The Free On-line Dictionary of Computing", CDictdDialect::Foldoc},
    {"devil", "The Devil's Dictionary", CDictdDialect::Devil},
    {"elements", "The Elements", CDictdDialect::Elements},
    {"vera", "V.E.R.A.", CDictdDialect::Vera},
    {"english-german", "English - German Dictionary", CDictdDialect::DingText},
    {"german-english", "German - English Dictionary", CDictdDialect::DingText},
};

} // namespace

CDictdDialect DictdDialectOf(std::string_view name, std::string_view title)
{
    // The first row that matches by exact name or by start of title wins, so a title that fits an
    // early row beats a name that fits a later one.
    for (const CKnownDatabase& known : kKnownDatabases)
        if (name == known.name || (!title.empty() && title.starts_with(known.titleStart)))
            return known.dialect;
    // Tested before the Japanese rule, so a freedict-jpn- database whose title mentions WikDict is
    // read as WikDict.
    if (title.find("WikDict") != std::string_view::npos)
        return CDictdDialect::WikDict;
    if (name.starts_with("freedict-jpn-") || (title.starts_with("Japanese-") && title.find("FreeDict") != title.npos))
        return CDictdDialect::JMdict;
    return CDictdDialect::FreeDict;
}

const char* DefinitionLanguage(CDictdDialect dialect)
{
    switch (dialect) {
    case CDictdDialect::Gcide:
    case CDictdDialect::WordNet:
    case CDictdDialect::Jargon:
    case CDictdDialect::Foldoc:
    case CDictdDialect::Devil:
    case CDictdDialect::Elements:
    case CDictdDialect::Vera:
        return "eng";
    // A dialect without a case above silently counts as one that translates, so a new defining
    // dialect must be added to the list.
    default:
        return nullptr;
    }
}

void ReadDictdBody(CDictdDialect dialect, std::string_view body, CEntry& entry)
{
    // There is no default, which lets a compiler warn when a new dialect has no reader.
    switch (dialect) {
    case CDictdDialect::FreeDict:
        return ReadFreeDictBody(body, entry);
    case CDictdDialect::WikDict:
        return ReadWikDictBody(body, entry);
    case CDictdDialect::JMdict:
        return ReadJMdictBody(body, entry);
    case CDictdDialect::DingText:
        return ReadDingTextBody(body, entry);
    case CDictdDialect::Gcide:
        return ReadGcideBody(body, entry);
    case CDictdDialect::WordNet:
        return ReadWordNetBody(body, entry);
    case CDictdDialect::Jargon:
        return ReadJargonBody(body, entry);
    case CDictdDialect::Foldoc:
        return ReadFoldocBody(body, entry);
    case CDictdDialect::Devil:
        return ReadDevilBody(body, entry);
    case CDictdDialect::Elements:
        return ReadElementsBody(body, entry);
    case CDictdDialect::Vera:
        return ReadVeraBody(body, entry);
    }
}
