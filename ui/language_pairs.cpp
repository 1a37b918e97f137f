/*
 * Turns a flat list of installed dictionaries into one choice per unordered pair of languages,
 * ready to show in order. GroupByLanguagePair reads the languages out of the first source's file
 * name, puts each dictionary in a map under a key built from both languages, then sorts twice:
 * sources within a group by size on disk, and groups by how early their languages stand in the
 * desktop's list. That list is passed in, and DesktopLanguages builds one from the environment.
 */
#include "language_pairs.h"

#include "read/language_names.h"
#include "read/source_info.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// ISO 639-1 codes of locales for the languages FreeDict covers whose
// two-letter code the language table does not know.
const std::pair<std::string_view, std::string_view> kLocaleCodes[] = {
    {"af", "afr"}, {"ar", "ara"}, {"br", "bre"}, {"bg", "bul"}, {"ca", "cat"}, {"cy", "cym"},
    {"da", "dan"}, {"el", "ell"}, {"eo", "epo"}, {"fi", "fin"}, {"ga", "gle"}, {"gd", "gla"},
    {"hi", "hin"}, {"hr", "hrv"}, {"hu", "hun"}, {"id", "ind"}, {"is", "isl"}, {"ja", "jpn"},
    {"ku", "kur"}, {"la", "lat"}, {"lt", "lit"}, {"mk", "mkd"}, {"nb", "nob"}, {"nn", "nno"},
    {"no", "nor"}, {"oc", "oci"}, {"ro", "ron"}, {"sa", "san"}, {"sk", "slk"}, {"sl", "slv"},
    {"sr", "srp"}, {"sw", "swa"}, {"tr", "tur"}, {"uk", "ukr"}, {"wo", "wol"}, {"zh", "zho"},
};

// "German" for "de_DE.UTF-8", "de", "deu"; empty for "C", "POSIX" and
// languages not known.
std::string LanguageOfLocale(std::string locale)
{
    // Cuts territory, encoding and modifier: "de_DE.UTF-8" becomes "de" and "sr@latin" becomes
    // "sr". With none of these marks the whole string is kept.
    locale = locale.substr(0, locale.find_first_of("_.@"));
    if (const char* name = LanguageNameOfCode(locale))
        return name;
    for (const auto& [two, three] : kLocaleCodes) {
        // The second lookup may fail as well, and a null pointer must not become a std::string,
        // hence the test.
        if (two == locale)
            return LanguageNameOfCode(three) ? LanguageNameOfCode(three) : "";
    }
    return {};
}

// Where |language| stands among the desktop's; past the end when not.
std::size_t Rank(const std::string& language, const std::vector<std::string>& desktop)
{
    // A language not found gets desktop.size(), so all such languages tie with each other and rank
    // behind every desktop language.
    return static_cast<std::size_t>(std::find(desktop.begin(), desktop.end(), language) - desktop.begin());
}

// The size of a dictionary's files: its sources and the data beside each.
std::uintmax_t SizeOf(const CSystemDictionary& dictionary)
{
    std::uintmax_t size = 0;
    for (const std::string& source : dictionary.sources) {
        const fs::path path(source);
        std::error_code error;
        std::vector<fs::path> files = {path};
        // Drops only the last extension, so "/x/freedict-deu-eng.index" leads to
        // "/x/freedict-deu-eng.dict" and ".dict.dz".
        const fs::path stem = path.parent_path() / path.stem();
        for (const char* data : {".dict", ".dict.dz"})
            files.push_back(stem.string() + data);
        for (const fs::path& file : files) {
            // A file that does not exist sets the error and adds nothing, which is the usual case
            // for one of the two data names. A call that succeeds clears the error again, so one
            // variable serves the whole loop.
            const std::uintmax_t bytes = fs::file_size(file, error);
            if (!error)
                size += bytes;
        }
    }
    return size;
}

std::string NameOfSource(const std::string& source)
{
    const fs::path path(source);
    // Only these two extensions are cut off; any other file name stays whole, so a dot inside it
    // loses nothing.
    return path.extension() == ".index" || path.extension() == ".ifo" ? path.stem().string() : path.filename().string();
}

} // namespace

std::vector<std::string> DesktopLanguages()
{
    std::vector<std::string> languages;
    const auto add = [&languages](const std::string& language) {
        // A repeated language keeps its first, most wanted place: LANGUAGE "de:en" gives German,
        // English, and the closing add("English") then changes nothing.
        if (!language.empty() && std::find(languages.begin(), languages.end(), language) == languages.end())
            languages.push_back(language);
    };
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            add(LanguageOfLocale(std::string(rest.substr(0, colon))));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides alone, even when it names no
        // language: with LC_ALL=C, LANG is not looked at.
        if (const char* locale = std::getenv(variable); locale && *locale) {
            add(LanguageOfLocale(locale));
            break;
        }
    }
    add("English");
    return languages;
}

std::pair<std::string, std::string> LanguagesOfDictionary(const std::string& name)
{
    CSourceInfo info;
    LanguagesFromCodes(info, name);
    // A half result from the codes is thrown away entirely, so that one language from the codes is
    // never combined with one from the title.
    if (info.from.empty() || info.to.empty()) {
        info = CSourceInfo();
        info.title = name;
        LanguagesFromTitle(info);
    }
    // Both names are filled or both are empty; GroupByLanguagePair relies on this when it tests
    // only the first.
    if (info.from.empty() || info.to.empty())
        return {};
    return {info.from, info.to};
}

std::vector<CLanguagePairChoice> GroupByLanguagePair(const std::vector<CSystemDictionary>& found,
                                                     const std::vector<std::string>& desktopLanguages)
{
    struct Group
    {
        std::string first; // the label's languages
        std::string second;
        std::vector<std::pair<std::uintmax_t, CSystemDictionary>> sources;
    };
    std::map<std::string, Group> groups;
    for (const CSystemDictionary& dictionary : found) {
        // A copy, since the order of its sources may change below. The list must not be empty, as
        // front() is taken from it.
        CSystemDictionary source = dictionary;
        auto [from, to] = LanguagesOfDictionary(NameOfSource(source.sources.front()));
        std::string key = "\x01" + dictionary.name; // no languages: a choice of its own
        if (!from.empty()) {
            // The two directions of one import: the one from the desktop's
            // language first.
            if (source.sources.size() == 2 && Rank(to, desktopLanguages) < Rank(from, desktopLanguages)) {
                std::swap(source.sources[0], source.sources[1]);
                std::swap(from, to);
            }
            // Puts the label and key in one order whatever the direction, so "deu-eng" and
            // "eng-deu" packages meet in one group. With the desktop at German, English, both
            // become German then English. Languages of equal rank go alphabetically. The sources
            // are left alone here.
            if (Rank(to, desktopLanguages) < Rank(from, desktopLanguages) ||
                (Rank(to, desktopLanguages) == Rank(from, desktopLanguages) && to < from))
                std::swap(from, to);
            key = from + "\x02" + to;
        }
        Group& group = groups[key];
        // Every dictionary of a group writes the same two names, because the key is made from
        // them; both stay empty for unknown languages.
        group.first = from;
        group.second = to;
        group.sources.emplace_back(SizeOf(source), source);
    }
    std::vector<std::pair<std::size_t, CLanguagePairChoice>> ranked;
    for (auto& [key, group] : groups) {
        // Largest first; sources of equal size stay in the order of |found|.
        std::stable_sort(group.sources.begin(), group.sources.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        CLanguagePairChoice choice;
        for (auto& [size, source] : group.sources)
            choice.sources.push_back(std::move(source));
        // One more than Rank can return, so dictionaries of unknown languages come last. With two
        // desktop languages, pairs containing one get 0 or 1, other pairs 2, and these 3.
        std::size_t rank = desktopLanguages.size() + 1;
        if (group.first.empty()) {
            choice.label = choice.sources.front().name;
        } else {
            choice.label = group.first == group.second ? group.first : group.first + " \xE2\x80\x93 " + group.second;
            // The better placed language decides, so a pair with just one desktop language still
            // precedes pairs with none, though it is not chosen beforehand.
            rank = std::min(Rank(group.first, desktopLanguages), Rank(group.second, desktopLanguages));
            choice.chosen = Rank(group.first, desktopLanguages) < desktopLanguages.size() &&
                            Rank(group.second, desktopLanguages) < desktopLanguages.size();
        }
        ranked.emplace_back(rank, std::move(choice));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.label < b.second.label;
    });
    std::vector<CLanguagePairChoice> choices;
    for (auto& [rank, choice] : ranked)
        choices.push_back(std::move(choice));
    return choices;
}
