#pragma once

#include "read/source_format.h"

#include <memory>
#include <string>

// One source argument as the formats see it while they bid: its name, the
// files beside it, and, for a file that is no dictionary by its name, its
// first bytes. The file is opened once, when a format first asks for them,
// and stays open for the reader that wins.
class CSourceProbe
{
public:
    CSourceProbe(const std::string& argument, const std::string& dictdFolder);

    const std::string& Argument() const { return m_argument; }
    // Where a bare dictd name is looked up.
    const std::string& DictdFolder() const { return m_dictdFolder; }

    // The argument opened as a text file with its first 64 KiB read, or
    // null when it cannot be (missing, a folder, unreadable; Refusal() says
    // which). The same object on every call.
    std::shared_ptr<COpenedText> Text();

    // Why nothing recognised the argument, for the error message.
    std::string Refusal();

    // True when |path| names a regular file (or a link to one).
    static bool IsRegularFile(const std::string& path);

private:
    std::string m_argument;
    std::string m_dictdFolder;
    bool m_opened = false;
    std::shared_ptr<COpenedText> m_text;
    std::string m_failure;
};
