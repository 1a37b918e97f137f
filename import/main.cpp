// vordana-import: turns dictd, StarDict, tab-separated and Ding
// dictionaries into a vordana pair. See command_line.h.

#include "command_line.h"
#include "huge_pages.h"
#include "write/interrupt_cleanup.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    // Ctrl-C or a closing terminal while the files are written leaves
    // nothing behind.
    RemoveOutputOnSignals();
    // The texts' arena takes fewer page faults on huge pages (a fifth of
    // the time on the FreeDict pair; docs/performance.md).
    UseHugePagesForDictionaries();
    CConsole console;
    console.echo = true;
    console.errIsTerminal = ::isatty(STDERR_FILENO) != 0;
    return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), console);
}
