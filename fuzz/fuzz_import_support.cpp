/*
 * Runs one import and holds its output against the loader that will read it. The two direction
 * files are first parsed here from their raw bytes, independently of the loader, which yields a
 * headword count for each. The pair is then loaded through the written configuration, and each
 * direction's entry count must equal the count from the raw file. A refused import ends before any
 * of this, so files left by an earlier input are not examined.
 */
#include "fuzz_import_support.h"

#include "dict_pair.h"
#include "dictionary.h"
#include "fuzz_support.h"
#include "import_error.h"
#include "importer.h"
#include "text_encoding.h"
#include "word_order.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace {

// Measured without the line feed that ends the line.
const std::size_t kMaxLineContent = 8190;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Checks one direction file; returns the number of distinct headwords.
int CheckDirectionFile(const std::string& path)
{
    const std::string text = ReadAll(path);
    if (!IsValidUtf8(text))
        FuzzFail("a direction file is not valid UTF-8");
    if (text.find('\0') != std::string::npos || text.find('\r') != std::string::npos)
        FuzzFail("a direction file holds a NUL byte or a carriage return");
    if (!text.empty() && text.back() != '\n')
        FuzzFail("a direction file does not end with a line feed");
    int headwords = 0;
    std::string previous;
    for (std::size_t start = 0; start < text.size();) {
        // Always finds a line feed, because text that does not end with one has already aborted
        // above.
        const std::size_t end = text.find('\n', start);
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.size() > kMaxLineContent)
            FuzzFail("a line is longer than the loader reads at once");
        const std::size_t colon = line.find(" : ");
        if (colon == 0 || colon == std::string_view::npos)
            FuzzFail("a line without a headword and \" : \"");
        const std::string headword(line.substr(0, colon));
        // The headword has at least one byte here, since a separator at position 0 was rejected,
        // so front() and back() are defined.
        if (headword.find(':') != std::string::npos || headword.front() == ' ' || headword.back() == ' ')
            FuzzFail("a headword holds a colon or starts or ends with a space");
        std::string_view rest = line.substr(colon + 3);
        for (;;) {
            // For "a : b | c" the rest is "b | c": the bar at 1 gives "b", and dropping 4 bytes
            // leaves "c", which has no bar and is taken whole. A trailing " | " leaves an empty
            // rest, which fails.
            const std::size_t bar = rest.find(" | ");
            const std::string_view translation = rest.substr(0, bar);
            if (translation.empty() || translation.find('|') != std::string_view::npos)
                FuzzFail("an empty translation or one holding a bar");
            if (bar == std::string_view::npos)
                break;
            rest.remove_prefix(bar + 3);
        }
        if (!previous.empty()) {
            // Two spellings that compare equal must be identical, or the loader could merge what
            // is counted here as two headwords.
            const int order = CompareWords(previous.c_str(), headword.c_str());
            if (order > 0 || (order == 0 && previous != headword))
                FuzzFail("headwords are not in word order");
            // Lines "a : b" and "a : c" count as one headword, matching the single entry they load
            // into.
            if (order == 0) // a line continued
                continue;
        }
        previous = headword;
        ++headwords;
    }
    return headwords;
}

} // namespace

bool FuzzImport(const std::vector<std::string>& sources, bool full)
{
    CImportRequest request;
    request.sources = sources;
    request.outFolder = FuzzPath("out");
    request.force = true;
    request.full = full;
    request.sideBySide = false;
    CImportResult result;
    try {
        result = RunImport(request);
    } catch (const CImportError&) {
        return false;
    } catch (const CUsageError&) {
        return false;
    }
    // A one-language dictionary is one file, named for both directions.
    const int headwords[2] = {CheckDirectionFile(result.directionFiles[0]),
                              CheckDirectionFile(result.directionFiles[1])};
    CDictPair pair;
    if (pair.Load(FuzzPath("out/dict.cfg").c_str()) != 1)
        FuzzFail("vordana cannot load the pair written");
    for (int direction = 0; direction < 2; ++direction) {
        // No dictionary is current right after Load, so a direction has to be selected before
        // GetCurrent is dereferenced.
        pair.SelectDirection(direction);
        if (FuzzCheckDictionary(*pair.GetCurrent()) != headwords[direction])
            FuzzFail("the pair loads with another number of entries than headwords written");
    }
    return true;
}
