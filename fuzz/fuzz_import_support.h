#pragma once

#include <string>
#include <vector>

// Shared pieces of the importer's fuzz targets.

// Runs the whole import of |sources| into this process's private folder
// (replacing what the last input wrote; with --full when |full|). A
// CImportError or CUsageError is an answer, any other exception a finding.
// When the import succeeds, checks every file it wrote: valid UTF-8 without
// NUL bytes or carriage returns, lines of at most 8,190 bytes in the
// loader's form ("headword : translation | translation") with headwords
// that hold no colon and come in word order, and a pair that vordana loads
// with one entry per headword written (one file for both directions of a
// one-language dictionary). Returns whether it succeeded.
bool FuzzImport(const std::vector<std::string>& sources, bool full);
