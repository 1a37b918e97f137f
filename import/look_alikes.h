#pragma once

#include "import_stats.h"

#include <string>

// What the dictionary format cannot hold becomes a look-alike: a colon in
// a headword "∶" (U+2236), a vertical bar in a translation "¦" (U+00A6), a
// line break a space; a NUL byte, which no text may hold, is dropped.

// Replaces in |text| |replaced| (':' in a headword, '|' in a translation)
// and line breaks by their look-alikes, and drops NUL bytes, counting each
// in |stats|; then trims spaces at both ends. |scratch| is room to reuse.
void ReplaceLookAlikes(std::string& text, char replaced, CImportStats& stats, std::string& scratch);
