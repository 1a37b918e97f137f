#pragma once

#include <string>

// A desktop entry, in the freedesktop.org format that menus read, that
// starts vordana on one imported pair.

// |argument| as one argument of an Exec key's command line: quoted when it
// holds a reserved character, with the quoting backslashes, and a "%"
// doubled so that it is no field code. The result still needs
// EscapeDesktopString, like any string value.
std::string QuoteExecArgument(const std::string& argument);

// |value| escaped for a string value: backslash, line feed, tab and
// carriage return as \\, \n, \t, \r, and a leading space as \s.
std::string EscapeDesktopString(const std::string& value);

// The whole file: named |name| (e.g. "English–German (vordana)"), running
// "vordana CONFIG" in the folder of the configuration.
std::string DesktopEntryText(const std::string& name, const std::string& comment, const std::string& configPath);

// The file name for a pair called |pairName|: "vordana-<pairName>.desktop",
// with every character outside A–Z, a–z, 0–9, ".", "_" and "-" made "_".
std::string DesktopFileName(const std::string& pairName);
