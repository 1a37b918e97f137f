#pragma once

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
    // Also write DATA_HOME/applications/vordana-<name>.desktop.
    bool launcher = false;
    // ${XDG_DATA_HOME:-~/.local/share}; empty to look it up.
    std::string dataHome;
    // Where a bare dictd name is looked up.
    std::string dictdFolder = "/usr/share/dictd";
    // Gets what is being done and its share done, from 0 to 1; may be empty.
    // Called from the working threads, never at once.
    std::function<void(const std::string& phase, double share)> progress;
};

struct CImportResult
{
    std::string folder;
    std::string configPath;
    std::string launcherPath; // empty without --launcher
    std::string lang1;
    std::string lang2;
    CImportStats stats;
};

// Reads the sources and writes the pair: two direction files and dict.cfg
// (and the desktop entry when asked), all or nothing. Throws CUsageError
// for a request that makes no sense and CImportError for bad input or a
// file that cannot be written; then nothing new is left behind.
CImportResult RunImport(const CImportRequest& request);

// ${XDG_DATA_HOME:-$HOME/.local/share}; throws CUsageError when neither is
// set.
std::string DefaultDataHome();

// The text of dict.cfg for the two direction files and language names.
std::string ConfigText(const std::string& comment, const std::string& lang1to2, const std::string& lang2to1,
                       const std::string& lang1, const std::string& lang2);
