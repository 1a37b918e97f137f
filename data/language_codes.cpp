/*
 * Turns a language's name or code, in any listed spelling, into its short code, and that short
 * code into a three-letter one. Both lookups walk one constant table from the top, and the first
 * row that matches wins. LanguageCode3Of first passes its argument through LanguageCodeOf, so it
 * takes names as well as codes. An unknown language gives an empty string from either.
 */
#include "language_codes.h"

#include <cstring>

namespace {

// One language: its two-letter code, then its other codes and its names,
// separated by "|". Chosen from the languages Debian ships dictionaries or
// Hunspell data for.
struct LanguageRow
{
    // Three letters in the "ast" row, which LanguageCode3Of then returns as it is.
    const char* code;
    // Order matters: with a two-letter code, the three-letter code to be returned must come first,
    // as "deu" does before "ger".
    const char* spellings;
};

const LanguageRow kLanguages[] = {
    {"af", "afr|Afrikaans"},
    {"ar", "ara|Arabic|العربية"},
    {"ast", "Asturian|asturianu"},
    {"be", "bel|Belarusian|беларуская"},
    {"bg", "bul|Bulgarian|български|български език"},
    {"br", "bre|Breton|brezhoneg"},
    {"ca", "cat|Catalan|català"},
    {"cs", "ces|cze|Czech|čeština"},
    {"cy", "cym|wel|Welsh|Cymraeg"},
    {"da", "dan|Danish|dansk"},
    {"de", "deu|ger|German|Deutsch"},
    {"el", "ell|gre|Greek|Modern Greek|Ελληνικά"},
    {"en", "eng|English"},
    {"eo", "epo|Esperanto"},
    {"es", "spa|Spanish|Castilian|español|castellano"},
    {"et", "est|Estonian|eesti"},
    {"eu", "eus|baq|Basque|euskara"},
    {"fi", "fin|Finnish|suomi"},
    {"fr", "fra|fre|French|français"},
    {"ga", "gle|Irish|Gaeilge"},
    {"gd", "gla|Scottish Gaelic|Gaelic|Gàidhlig"},
    {"gl", "glg|Galician|galego"},
    {"he", "heb|Hebrew|עברית"},
    {"hi", "hin|Hindi|हिन्दी"},
    {"hr", "hrv|Croatian|hrvatski"},
    {"hu", "hun|Hungarian|magyar"},
    {"id", "ind|Indonesian|Bahasa Indonesia"},
    {"is", "isl|ice|Icelandic|íslenska"},
    {"it", "ita|Italian|italiano"},
    {"ja", "jpn|Japanese|日本語"},
    {"ko", "kor|Korean|한국어"},
    {"la", "lat|Latin|latine"},
    {"lt", "lit|Lithuanian|lietuvių"},
    {"lv", "lav|Latvian|latviešu"},
    {"mk", "mkd|mac|Macedonian|македонски"},
    {"nb", "nob|Norwegian Bokmål|Bokmål|norsk bokmål"},
    {"nl", "nld|dut|Dutch|Nederlands"},
    {"nn", "nno|Norwegian Nynorsk|Nynorsk|norsk nynorsk"},
    {"no", "nor|Norwegian|norsk"},
    {"oc", "oci|Occitan|occitan"},
    {"pl", "pol|Polish|polski|język polski"},
    {"pt", "por|Portuguese|português"},
    {"ro", "ron|rum|rom|Romanian|română"},
    {"ru", "rus|Russian|русский|русский язык"},
    {"sk", "slk|slo|Slovak|slovenčina"},
    {"sl", "slv|Slovenian|Slovene|slovenščina"},
    {"sq", "sqi|alb|Albanian|shqip"},
    {"sr", "srp|Serbian|српски"},
    {"sv", "swe|Swedish|svenska"},
    {"sw", "swh|swa|Swahili|Kiswahili"},
    {"tr", "tur|Turkish|Türkçe"},
    {"uk", "ukr|Ukrainian|українська"},
    {"vi", "vie|Vietnamese|Tiếng Việt"},
};

// Bytes outside A to Z pass unchanged, so the UTF-8 bytes of other letters must match exactly:
// "DEUTSCH" finds German, but "Čeština" does not find "čeština".
unsigned char Folded(char c)
{
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

bool SameFolded(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (Folded(left[i]) != Folded(right[i]))
            return false;
    return true;
}

// The result points into the caller's text and copies nothing. Only spaces go, not tabs or line
// ends; a text of spaces alone becomes empty.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string LanguageCode3Of(std::string_view code)
{
    // "German" becomes "de" here and then gives "deu". An unknown language leaves this empty,
    // which equals no row's code, so the loop runs out.
    const std::string twoLetters = LanguageCodeOf(code);
    for (const LanguageRow& row : kLanguages) {
        if (twoLetters != row.code)
            continue;
        if (std::strlen(row.code) == 3)
            return row.code;
        // A row's first spelling is its three-letter code.
        const std::string_view first =
            std::string_view(row.spellings).substr(0, std::string_view(row.spellings).find('|'));
        return first.size() == 3 ? std::string(first) : std::string();
    }
    return std::string();
}

std::string LanguageCodeOf(std::string_view nameOrCode)
{
    const std::string_view wanted = Trimmed(nameOrCode);
    if (wanted.empty())
        return std::string();
    for (const LanguageRow& row : kLanguages) {
        if (SameFolded(wanted, row.code))
            return row.code;
        std::string_view rest = row.spellings;
        // Takes one spelling per round: "ger" fails against "deu", then matches the next piece and
        // returns "de".
        while (!rest.empty()) {
            const std::size_t bar = rest.find('|');
            if (SameFolded(wanted, rest.substr(0, bar)))
                return row.code;
            // After the last spelling there is no bar, and npos + 1 would wrap to 0 and yield the
            // same rest forever, so the rest is emptied instead.
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        }
    }
    return std::string();
}
