#include "source_info.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

struct CLanguageCode
{
    const char* code;
    const char* name;
};

// The languages of Debian's FreeDict packages and a few more.
const CLanguageCode kLanguages[] = {
    {"afr", "Afrikaans"},
    {"ara", "Arabic"},
    {"bre", "Breton"},
    {"bul", "Bulgarian"},
    {"cat", "Catalan"},
    {"ces", "Czech"},
    {"cym", "Welsh"},
    {"dan", "Danish"},
    {"deu", "German"},
    {"ell", "Greek"},
    {"eng", "English"},
    {"epo", "Esperanto"},
    {"fin", "Finnish"},
    {"fra", "French"},
    {"gla", "Scottish Gaelic"},
    {"gle", "Irish"},
    {"hin", "Hindi"},
    {"hrv", "Croatian"},
    {"hun", "Hungarian"},
    {"isl", "Icelandic"},
    {"ita", "Italian"},
    {"jpn", "Japanese"},
    {"kha", "Khasi"},
    {"kur", "Kurdish"},
    {"lat", "Latin"},
    {"lit", "Lithuanian"},
    {"nld", "Dutch"},
    {"nno", "Norwegian Nynorsk"},
    {"nob", "Norwegian Bokmål"},
    {"nor", "Norwegian"},
    {"pol", "Polish"},
    {"por", "Portuguese"},
    {"ron", "Romanian"},
    {"rus", "Russian"},
    {"slk", "Slovak"},
    {"slv", "Slovenian"},
    {"spa", "Spanish"},
    {"srp", "Serbian"},
    {"swe", "Swedish"},
    {"swh", "Swahili"},
    {"tur", "Turkish"},
    {"ukr", "Ukrainian"},
    {"zho", "Chinese"},
    // Two-letter codes, as in Ding's "de-en".
    {"de", "German"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"sv", "Swedish"},
};

const char* NameOfCode(const std::string& code)
{
    for (const CLanguageCode& language : kLanguages)
        if (code == language.code)
            return language.name;
    return nullptr;
}

std::string TrimmedWords(const std::string& text)
{
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(start, end - start);
}

// A language name: starts with a letter, at most 30 bytes; letters (of any
// script, taken as bytes above 0x7F) and single inner spaces.
bool LooksLikeLanguage(const std::string& name)
{
    if (name.empty() || name.size() > 30 || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    for (const char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!(std::isalpha(u) || u >= 0x80 || c == ' '))
            return false;
    }
    return true;
}

// The first word (or two, "Scottish Gaelic") after |at| up to a blank that
// is followed by a lower-case word, a slash or the end.
std::string FirstLanguageWord(const std::string& text)
{
    std::size_t end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '/' &&
           text[end] != ',' && text[end] != '(')
        ++end;
    return text.substr(0, end);
}

} // namespace

void LanguagesFromTitle(CSourceInfo& info)
{
    if (!info.from.empty() && !info.to.empty())
        return;
    const std::string& title = info.title;
    const char* separators[] = {" - ", " \xE2\x80\x93 ", " to ", "-", "\xE2\x80\x93"};
    for (const char* separator : separators) {
        const std::size_t at = title.find(separator);
        if (at == std::string::npos)
            continue;
        const std::string from = TrimmedWords(title.substr(0, at));
        const std::string to = FirstLanguageWord(TrimmedWords(title.substr(at + std::strlen(separator))));
        if (LooksLikeLanguage(from) && LooksLikeLanguage(to)) {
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
    for (const char c : base + "-") {
        if (c == '-' || c == '_' || c == '.') {
            tokens.push_back(token);
            token.clear();
        } else {
            token += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (tokens.size() < 2)
        return;
    const char* from = NameOfCode(tokens[tokens.size() - 2]);
    const char* to = NameOfCode(tokens[tokens.size() - 1]);
    if (from && to) {
        if (info.from.empty())
            info.from = from;
        if (info.to.empty())
            info.to = to;
    }
}
