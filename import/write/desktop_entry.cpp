/*
 * Builds the text of a desktop entry and the name of its file. The texts passed in are escaped as
 * string values, and the working folder is derived from the path of the configuration. The path in
 * the Exec line goes through two layers, argument quoting and then string escaping.
 */
#include "desktop_entry.h"

#include <cstring>

std::string QuoteExecArgument(const std::string& argument)
{
    std::string quoted;
    // An empty argument has to be quoted, or it would vanish from the command line.
    bool needsQuotes = argument.empty();
    for (const char c : argument) {
        if (std::strchr(" \t\n\"'\\><~|&;$*?#()`", c))
            needsQuotes = true;
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    return needsQuotes ? "\"" + quoted + "\"" : quoted;
}

std::string EscapeDesktopString(const std::string& value)
{
    std::string escaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\r')
            escaped += "\\r";
        else if (c == ' ' && i == 0)
            escaped += "\\s";
        else
            escaped += c;
    }
    return escaped;
}

std::string DesktopEntryText(const std::string& name, const std::string& comment, const std::string& configPath)
{
    const std::size_t slash = configPath.rfind('/');
    // "/a/dict.cfg" gives "/a", and a bare file name gives ".". For "/dict.cfg" the slash itself
    // is kept, since cutting before it would leave nothing.
    const std::string folder = slash == std::string::npos ? "." : configPath.substr(0, slash == 0 ? 1 : slash);
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + EscapeDesktopString(name) + "\n";
    text += "Comment=" + EscapeDesktopString(comment) + "\n";
    // The order matters, because a reader undoes the string escapes before it takes the command
    // line apart. One backslash in the path becomes two by quoting and four by escaping.
    text += "Exec=vordana " + EscapeDesktopString(QuoteExecArgument(configPath)) + "\n";
    // vordana takes the paths in a configuration from the working folder.
    text += "Path=" + EscapeDesktopString(folder) + "\n";
    text += "Icon=vordana\n";
    text += "Terminal=false\n";
    text += "Categories=Office;Dictionary;\n";
    return text;
}

std::string DesktopFileName(const std::string& pairName)
{
    std::string safe;
    // This goes byte by byte, so a UTF-8 letter of two bytes such as "é" becomes "__".
    for (const char c : pairName) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        safe += plain ? c : '_';
    }
    return "vordana-" + safe + ".desktop";
}
