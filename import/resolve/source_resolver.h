#pragma once

#include "read/source_format.h"

#include <string>

// Finds what |argument| names: every format bids on it (see
// source_format.h) and the highest bid wins. A dictd database is named by
// its .index, .dict or .dict.dz file or the path without extension (a bare
// name is also looked up in |dictdFolder|); a StarDict dictionary by its
// .ifo or .dict file or the path without extension; a text file by its
// contents. Throws CImportError for a missing file or one of no known kind.
CSourcePlan ResolveSource(const std::string& argument, const std::string& dictdFolder);
