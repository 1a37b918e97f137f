#pragma once

// vordana-import as a library: one call runs the whole pipeline, a stage
// per folder and library (CMakeLists.txt), data going one way:
//
//   resolve   the sources: which reader reads each, which files (resolve/)
//   read      each source by its reader into finished entries, its
//             notation taken apart (read/, with notation/)
//   clean     each entry by the filters for entries of any source (clean/)
//   store     each direction's entries as records and blocks (store/)
//   invert    a one-way source into the reverse direction (invert/)
//   order     the entries and senses of one headword (order/)
//   write     the direction files, dict.cfg and the rest, then commit all
//             of them at once (write/)
//
// Two sources are read side by side, and both directions are written side
// by side.

#include "import_stats.h"

#include <functional>
#include <string>
#include <vector>

// One run of vordana-import: what the command line asks for.
struct CImportRequest
{
    // One or two sources (see ResolveSource).
    std::vector<std::string> sources;
    // The output folder; empty for DATA_HOME/vordana/<name>.
    std::string outFolder;
    // The pair's name; empty to take it from the first source.
    std::string name;
    // Display names of the languages; empty to take them from the sources.
    std::string lang1;
    std::string lang2;
    bool force = false;
    bool full = false;
    // Make the reverse direction of a single one-way source by inverting
    // it even where it is a one-language dictionary.
    bool invert = false;
    // Also write DATA_HOME/applications/vordana-<name>.desktop.
    bool launcher = false;
    // ${XDG_DATA_HOME:-~/.local/share}; empty to look it up.
    std::string dataHome;
    // Where a bare dictd name is looked up.
    std::string dictdFolder = "/usr/share/dictd";
    // Two sources are read, and the two directions written, on threads of
    // their own; when false, all runs on the calling thread (a fuzzer runs
    // many small imports, and starting threads costs more than they save).
    bool sideBySide = true;
    // Gets what is being done and its share done, from 0 to 1; may be empty.
    // Called from the working threads, never at once.
    std::function<void(const std::string& phase, double share)> progress;
};

struct CImportResult
{
    std::string folder;
    std::string configPath;
    // The direction files dict.cfg names, lang1to2 and lang2to1 (one file
    // twice for a one-language pair): lang1to2.txt and lang2to1.txt, or
    // fresh names where an import with --force replaces a pair.
    std::string directionFiles[2];
    // DATA_HOME/vordana/<name>.cfg, dict.cfg's twin beside the default
    // folder, by which a menu finds the pairs; empty with an output folder
    // of the caller's choice.
    std::string namedConfigPath;
    std::string launcherPath; // empty without --launcher
    std::string lang1;
    std::string lang2;
    // Both directions are one file: a one-language dictionary.
    bool oneLanguage = false;
    CImportStats stats;
};

// Reads the sources and writes the pair: two direction files and dict.cfg
// (with its twin beside the default folder, and the desktop entry when
// asked), all or nothing; a pair it replaces (--force) stays whole until
// dict.cfg names the new one (write/direction_names.h). A one-language dictionary gets one file, which
// dict.cfg names for both directions (resolve/pair_kind.h). Throws CUsageError for a request that makes no
// sense (also a name or folder holding a line break or another control
// character, or a launcher for a folder whose path is not UTF-8) and
// CImportError for bad input or a file that cannot be written; then nothing
// new is left behind.
CImportResult RunImport(const CImportRequest& request);

// ${XDG_DATA_HOME:-$HOME/.local/share}; throws CUsageError when neither is
// set.
std::string DefaultDataHome();
