#pragma once

#include "direction_builder.h"
#include "import_stats.h"
#include "source_info.h"

#include <string>

// Plain-text sources, read whole. UTF-8 is taken as such; a file that is
// not valid UTF-8 is read as 8-bit Windows-1252, unless it starts with a
// UTF-8 byte order mark, which makes bad UTF-8 an error. Lines starting with
// "#" are comments.

// Tab-separated: "headword<TAB>translation[<TAB>translation…]" per line.
CSourceInfo ReadTabSeparated(const std::string& path, CDirectionBuilder& out, const CReadOptions& options,
                             CImportStats& stats);

// Ding's two-way format: "Haus {n} | Häuser {pl} :: house | houses". The
// sides of " :: " are split at " | " into parts that pair up in order; each
// part's alternatives (split at ";") are headwords in one direction and
// translations in the other. Grammar in braces and labels in brackets go
// from a headword into the translation text; "to " before an English verb
// goes from the headword only.
CSourceInfo ReadDing(const std::string& path, CDirectionBuilder& forward, CDirectionBuilder& backward,
                     const CReadOptions& options, CImportStats& stats);

// True when a non-comment line among the first of |head| holds " :: ", the
// mark of a Ding file.
bool LooksLikeDing(const std::string& head);

// True when a non-comment line among the first of |head| holds a tab.
bool LooksLikeTabSeparated(const std::string& head);
