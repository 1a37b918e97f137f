#pragma once

#include <string>

// What a source says about itself, for dict.cfg and the output's name.
struct CSourceInfo
{
    // The dictionary's own title, e.g. "English - German Ding/FreeDict
    // dictionary"; may be empty.
    std::string title;
    // Display names of the language translated from and into; empty when
    // the source does not tell.
    std::string from;
    std::string to;
    // A short name for the output folder, e.g. "eng-deu".
    std::string shortName;
};

// Fills |info.from| and |info.to| from a title such as "English - German
// Ding/FreeDict dictionary", "English-German" or "English to German", when
// they are still empty and the title has that form.
void LanguagesFromTitle(CSourceInfo& info);

// Fills |info.from| and |info.to|, when still empty, from ISO 639 codes in a
// name such as "freedict-eng-deu".
void LanguagesFromCodes(CSourceInfo& info, const std::string& name);
