// The input as the entries of a dictd database of one known dialect, and
// optionally of a second one for the other direction, so that the import
// reaches each dialect's reader and, with two, the back translation:
//
//   byte 0     the dialect (its number modulo the table below)
//   byte 1     flags: bit 0 imports with --full; bit 1 marks the databases
//              as UTF-8 (00-database-utf8); bit 2 makes the text after a
//              line "@@" a second database, the other direction
//   the rest   entries, a line "%%" between them: the first line of each
//              holds its index keys, a tab between them; the rest is its
//              body
//
// The index is written from the entries, in byte order with the offsets
// right, and each database gets the title that, with its file name, makes
// it the dialect chosen: the fuzzer works on the bodies, which fuzz_dictd
// leaves to chance. Imported whole and the pair checked.

#include "fuzz_import_support.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace {

struct CDialect
{
    // The database's file name and the other direction's, and the title
    // both get.
    const char* name;
    const char* otherName;
    const char* title;
};

const CDialect kDialects[] = {
    {"gcide", "gcide", "The Collaborative International Dictionary of English v.0.53"},
    {"wn", "wn", "WordNet (r) 3.0 (2006)"},
    {"jargon", "jargon", "The Jargon File (version 4.4.7, 29 Dec 2003)"},
    {"foldoc", "foldoc", "The Free On-line Dictionary of Computing (30 December 2018)"},
    {"devil", "devil", "The Devil's Dictionary (1881-1906)"},
    {"elements", "elements", "The Elements (07Nov00)"},
    {"vera", "vera", "V.E.R.A. -- Virtual Entity of Relevant Acronyms (February 2016)"},
    {"german-english", "english-german", "German - English Dictionary"},
    {"freedict-jpn-eng", "freedict-eng-jpn", "Japanese-English FreeDict Dictionary ver. 0.1"},
    {"freedict-ita-fin", "freedict-fin-ita", "italiano-suomi FreeDict+WikDict dictionary ver. 2022.11.18"},
    {"freedict-eng-deu", "freedict-deu-eng", "English-German FreeDict Dictionary ver. 0.3.4"},
};

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(std::size_t value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), kBase64[value % 64]);
        value /= 64;
    } while (value > 0);
    return digits;
}

// |text| cut at each line that is exactly |separator|.
std::vector<std::string_view> SplitAtLine(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (text.substr(at, end - at) == separator) {
            pieces.push_back(text.substr(start, at - start));
            start = std::min(end + 1, text.size());
        }
        if (end == text.size())
            break;
        at = end + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Writes NAME.index and NAME.dict into |folder| from |entries|, the title
// entry first; returns the index's path.
std::string WriteDatabase(const std::string& folder, const char* name, const char* title, bool utf8,
                          std::string_view entries)
{
    std::string data;
    std::vector<std::string> lines;
    const auto add = [&](std::string_view keys, std::string_view body) {
        const std::size_t offset = data.size();
        data.append(body);
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = keys.find('\t', start);
            const std::string_view key = keys.substr(start, tab == std::string_view::npos ? tab : tab - start);
            lines.push_back(std::string(key) + "\t" + Base64(offset) + "\t" + Base64(body.size()) + "\n");
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
    };
    add("00-database-short", "00-database-short\n     " + std::string(title) + "\n");
    if (utf8)
        add("00-database-utf8", "00-database-utf8\n");
    for (const std::string_view entry : SplitAtLine(entries, "%%")) {
        const std::size_t feed = entry.find('\n');
        if (feed == std::string_view::npos || feed == 0)
            continue;
        add(entry.substr(0, feed), entry.substr(feed + 1));
    }
    std::sort(lines.begin(), lines.end());
    std::string index;
    for (const std::string& line : lines)
        index += line;
    ::mkdir(folder.c_str(), 0700);
    const std::string base = folder + "/" + name;
    FuzzWriteFile(base + ".dict", reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    FuzzWriteFile(base + ".index", reinterpret_cast<const std::uint8_t*>(index.data()), index.size());
    return base + ".index";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSetUpOnce();
    if (size < 2)
        return 0;
    const CDialect& dialect = kDialects[data[0] % std::size(kDialects)];
    const std::uint8_t flags = data[1];
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const bool utf8 = (flags & 2) != 0;
    std::vector<std::string_view> databases = {text};
    if ((flags & 4) != 0) {
        databases = SplitAtLine(text, "@@");
        databases.resize(2);
    }
    std::vector<std::string> sources;
    for (std::size_t i = 0; i < databases.size(); ++i)
        sources.push_back(WriteDatabase(FuzzPath(i == 0 ? "a" : "b"), i == 0 ? dialect.name : dialect.otherName,
                                        dialect.title, utf8, databases[i]));
    FuzzImport(sources, (flags & 1) != 0);
    return 0;
}
