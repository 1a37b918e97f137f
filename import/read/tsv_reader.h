#pragma once

#include "source_format.h"

// Tab-separated text: "headword<TAB>translation[<TAB>translation…]" per
// line, "#" lines are comments (text_source.h has the encoding). Each field
// after the first is a sense of one word.
extern const CSourceFormat kTabSeparatedFormat;

// True when a non-comment line among the first of |head| holds a tab.
bool LooksLikeTabSeparated(const std::string& head);
