/*
 * Maps language codes and the spellings found in titles to one English name, using a tab-separated
 * table built into the program. The first lookup parses the table, and later ones walk the same
 * rows from the top. Codes are compared byte for byte, spellings without regard to case. The names
 * handed out point into the parsed table, which is not changed afterwards, so they stay valid
 * while the program runs normally.
 */
#include "language_names.h"

#include "case_fold.h"
#include "text_lines.h"

#include <memory>
#include <vector>

// Declared outside the unnamed namespace, since inside it this would name a different variable,
// private to this file. The array's size is not known here, so its text has to end with a null
// character.
extern const char kLanguageNamesTsv[];

namespace {

struct CLanguage
{
    std::string code;
    std::string name;
    // The name and every other spelling, each to be matched whole.
    std::vector<std::string> spellings;
};

// The next character of |text| from |at| in small letters (the importer's
// one table of them, case_fold.h); |at| moves past it. Language names are
// written in Latin, Greek and Cyrillic letters, of two bytes at most.
char32_t NextFolded(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    char32_t c = byte(at);
    // "É" is the bytes C3 89: (3 << 6) | 9 gives C9, its code point. A lead byte that ends the
    // text is taken as it stands, so nothing is read past the end. The caller must pass |at| below
    // the size.
    if (c >= 0xC0 && c < 0xE0 && at + 1 < text.size()) {
        c = ((c & 0x1F) << 6) | (byte(at + 1) & 0x3F);
        at += 2;
    } else {
        ++at;
    }
    return LowerCase(c);
}

bool EqualFolded(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
        if (NextFolded(a, i) != NextFolded(b, j))
            return false;
    // Both texts must be used up together, or "German" would equal "Germanic".
    return i == a.size() && j == b.size();
}

const std::vector<CLanguage>& Languages()
{
    // Built once, on first use, and constant from then on. The callers rely on this when they
    // return c_str() of a name.
    static const std::vector<CLanguage> languages = [] {
        std::vector<CLanguage> table;
        CTextLines lines(kLanguageNamesTsv);
        std::string_view line;
        bool header = true;
        while (lines.Next(line)) {
            if (line.empty() || line.front() == '#')
                continue;
            // The first line that is neither empty nor a remark holds the column titles and is not
            // a language.
            if (header) {
                header = false;
                continue;
            }
            const std::size_t tab1 = line.find('\t');
            const std::size_t tab2 = line.find('\t', tab1 + 1);
            CLanguage language;
            language.code = line.substr(0, tab1);
            // For "deu", "German", "Deutsch" parted by tabs, tab1 is 3 and tab2 is 10, so the name
            // is the 6 bytes from 4. Without a second tab the name runs to the end of the line.
            language.name = line.substr(tab1 + 1, tab2 == std::string_view::npos ? tab2 : tab2 - tab1 - 1);
            language.spellings.push_back(language.name);
            std::string_view titles = tab2 == std::string_view::npos ? std::string_view() : line.substr(tab2 + 1);
            while (!titles.empty()) {
                const std::size_t semicolon = titles.find(';');
                // An empty piece, as between two semicolons, is passed over, since an empty
                // spelling would equal an empty title.
                if (semicolon != 0)
                    language.spellings.emplace_back(titles.substr(0, semicolon));
                titles.remove_prefix(semicolon == std::string_view::npos ? titles.size() : semicolon + 1);
            }
            table.push_back(std::move(language));
        }
        return table;
    }();
    return languages;
}

bool EndsWord(std::string_view text, std::size_t at)
{
    // A spelling that fills the whole text, or would reach past it, counts as ending a word here.
    // Otherwise the next byte decides, which keeps "German" from being found in "Germanic".
    if (at >= text.size())
        return true;
    const char c = text[at];
    return c == ' ' || c == ',' || c == '/' || c == '-' || c == '(' || c == ')' || c == ':';
}

} // namespace

const char* LanguageNameOfCode(std::string_view code)
{
    for (const CLanguage& language : Languages())
        if (language.code == code)
            return language.name.c_str();
    return nullptr;
}

const char* LanguageNameOfTitle(std::string_view text)
{
    for (const CLanguage& language : Languages())
        for (const std::string& spelling : language.spellings)
            if (EqualFolded(spelling, text))
                return language.name.c_str();
    return nullptr;
}

// |name| is written on a match alone, so it keeps the caller's value when 0 is returned. Of two
// spellings of equal length, the one earlier in the table stays.
std::size_t LanguageAtStart(std::string_view text, const char*& name)
{
    std::size_t longest = 0;
    for (const CLanguage& language : Languages())
        for (const std::string& spelling : language.spellings)
            // Case pairs are as long in UTF-8 in these scripts.
            if (spelling.size() > longest && EqualFolded(text.substr(0, spelling.size()), spelling) &&
                EndsWord(text, spelling.size())) {
                longest = spelling.size();
                name = language.name.c_str();
            }
    return longest;
}

std::size_t LanguageAtEnd(std::string_view text, const char*& name)
{
    std::size_t longest = 0;
    for (const CLanguage& language : Languages())
        for (const std::string& spelling : language.spellings) {
            // The size test must come before the subtraction below, which would wrap round for a
            // spelling longer than the text.
            if (spelling.size() <= longest || spelling.size() > text.size())
                continue;
            const std::size_t start = text.size() - spelling.size();
            // In "English - German" the spelling "German" starts at 10 and follows a blank, so it
            // counts. In "English-German" it follows a hyphen and does not.
            if (EqualFolded(text.substr(start), spelling) &&
                (start == 0 || text[start - 1] == ' ' || text[start - 1] == ',')) {
                longest = spelling.size();
                name = language.name.c_str();
            }
        }
    return longest;
}
