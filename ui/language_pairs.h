#pragma once

// The dictionaries installed on the system grouped as a person chooses
// among them: one choice per pair of languages (German and English, in
// whichever direction and from whichever package), with the best of the
// sources for it, the languages of the person's desktop first.

#include "system_dictionaries.h"

#include <string>
#include <vector>

struct CLanguagePairChoice
{
    // "English – German", the desktop's language first; the dictionary's
    // own name where its languages are not known.
    std::string label;
    // What can be imported for the pair, best first: the largest, which
    // holds the most words. The two directions of one import are ordered
    // so that the one from the desktop's language comes first, as
    // vordana-import names a pair by its first source ("eng-deu").
    std::vector<CSystemDictionary> sources;
    // Both languages are the desktop's: chosen unless the person says
    // otherwise.
    bool chosen = false;
};

// The languages of the desktop by their English names, most wanted first:
// those of LANGUAGE, LC_ALL, LC_MESSAGES and LANG ("de_DE.UTF-8" is
// German), then English, the program's own.
std::vector<std::string> DesktopLanguages();

// The two languages of a dictionary as its name tells them
// ("freedict-deu-eng", "german-english", "de-en"): from and to, or two
// empty names.
std::pair<std::string, std::string> LanguagesOfDictionary(const std::string& name);

// |found| grouped by pair of languages, the pairs of the desktop's
// languages first (in the order of |desktopLanguages|), then the others by
// their labels; a dictionary whose languages are not known is a choice of
// its own.
std::vector<CLanguagePairChoice> GroupByLanguagePair(const std::vector<CSystemDictionary>& found,
                                                     const std::vector<std::string>& desktopLanguages);
