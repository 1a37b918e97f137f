/*
 * Works out the two languages of a source, from the words around a separator in its title or from
 * the last two codes of its name. Both functions need a match on both sides before they write, and
 * they fill just the fields that are still empty, so the one called first wins.
 */
#include "source_info.h"

#include "case_fold.h"
#include "language_names.h"
#include "text_pieces.h"

#include <cstring>
#include <vector>

void LanguagesFromTitle(CSourceInfo& info)
{
    if (!info.from.empty() && !info.to.empty())
        return;
    const std::string& title = info.title;
    // Spaced separators are tried before the bare hyphen, so that a hyphen inside a word is not
    // taken while a spaced one would match.
    const char* const separators[] = {" - ", " \xE2\x80\x93 ", " to ", "-", "\xE2\x80\x93"};
    for (const char* separator : separators) {
        for (std::size_t at = title.find(separator); at != std::string::npos; at = title.find(separator, at + 1)) {
            const char* from = nullptr;
            const char* to = nullptr;
            const std::string_view before = Trim(std::string_view(title).substr(0, at));
            const std::string_view after = Trim(std::string_view(title).substr(at + std::strlen(separator)));
            if (LanguageAtEnd(before, from) == 0 || LanguageAtStart(after, to) == 0)
                continue;
            if (info.from.empty())
                info.from = from;
            if (info.to.empty())
                info.to = to;
            return;
        }
    }
}

void LanguagesFromCodes(CSourceInfo& info, const std::string& name)
{
    // The last two codes of the name: "freedict-eng-deu", "de-en".
    std::string base = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    std::vector<std::string> tokens;
    std::string token;
    // The added hyphen flushes the last token: "freedict-eng-deu" gives freedict, eng and deu, of
    // which the last two are looked up.
    for (const char c : base + "-") {
        if (c == '-' || c == '_' || c == '.') {
            tokens.push_back(token);
            token.clear();
        } else {
            token += FoldAscii(c);
        }
    }
    if (tokens.size() < 2)
        return;
    const char* from = LanguageNameOfCode(tokens[tokens.size() - 2]);
    const char* to = LanguageNameOfCode(tokens[tokens.size() - 1]);
    if (from && to) {
        if (info.from.empty())
            info.from = from;
        if (info.to.empty())
            info.to = to;
    }
}
