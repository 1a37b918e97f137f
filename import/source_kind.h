#pragma once

#include <string>

// Where and what a source named on the command line is.
enum class CSourceKind { Dictd, StarDict, TabSeparated, Ding };

struct CSourceSpec
{
    CSourceKind kind;
    std::string path;      // the .index, .ifo or text file
    std::string dataPath;  // dictd only: the .dict or .dict.dz file
    std::string argument;  // as given, for messages

    bool TwoWay() const { return kind == CSourceKind::Ding; }
};

// Finds the source |argument| names: a dictd database by its .index, .dict
// or .dict.dz file or by the path without extension (a bare name is also
// looked up in |dictdFolder|), a StarDict dictionary by its .ifo or .dict
// file or the path without extension, or a text file, which is a Ding file
// when a line holds " :: " and tab-separated when a line holds a tab.
// Throws CImportError for a missing file or one of no known kind.
CSourceSpec ResolveSource(const std::string& argument, const std::string& dictdFolder);
