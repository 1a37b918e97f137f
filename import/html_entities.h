#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// HTML's character references: named (HTML 4's set and &apos;) and numeric
// (&#8217;, &#x2019;). A reference whose "&" is itself escaped, "&amp;#8211;"
// or "&amp;eacute;", is decoded twice, as sources that escape their HTML
// once more mean it (StarDict's czech-cizi does so throughout).

// Appends the character of the reference at |text[at]| (an "&") to |out|
// and returns the length it takes; 0, appending nothing, when there is no
// known reference there. Numbers beyond Unicode or of surrogates give
// U+FFFD.
std::size_t DecodeEntity(std::string_view text, std::size_t at, std::string& out);

// Decodes every reference in |text|; returns whether there was any.
bool DecodeEntities(std::string& text);
