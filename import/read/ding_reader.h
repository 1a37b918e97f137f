#pragma once

#include "source_format.h"

// Ding's two-way format: "Haus {n} | Häuser {pl} :: house | houses". The
// sides of " :: " are split at " | " into parts that pair up in order; each
// part's alternatives (split at ";") are headwords in one direction and
// translations in the other, one entry per pair of parts and direction.
// Grammar in braces and labels in brackets go from a word into its label;
// "to " before an English verb goes from the English headwords.
extern const CSourceFormat kDingFormat;

// True when a non-comment line among the first of |head| holds " :: ", the
// mark of a Ding file.
bool LooksLikeDing(const std::string& head);
