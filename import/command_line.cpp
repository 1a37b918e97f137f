/*
 * Turns the arguments of vordana-import into an import request, runs the import and reports the
 * outcome as text and an exit status. RunCommandLine first calls Parse, which fills a CParsed or
 * throws CUsageError; help and version end the run there, and otherwise the request goes on to
 * RunImport. On a terminal the import calls back into CProgressLine, whose unfinished line has to
 * be cleared before other text is printed. All text passes through CConsole, which gathers it in
 * strings and copies it to the process's streams when echo is set.
 */
#include "command_line.h"

#include "font_advice.h"
#include "import_error.h"
#include "importer.h"

#include <cstdio>
#include <filesystem>
#include <getopt.h>
#include <new>

#ifndef VORDANA_VERSION
// Has to be a string literal, because --version joins it to its neighbours at compile time.
#define VORDANA_VERSION "unknown"
#endif

namespace {

// |text| as one word for a POSIX shell, so the printed command can be pasted.
std::string ShellQuoted(const std::string& text)
{
    // Between single quotes a POSIX shell takes every character literally except the quote itself.
    // So a quote closes the string, adds an escaped quote and opens the string again: it's becomes
    // 'it'\''s'. An empty text becomes '', which is still one word.
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// Repeats by hand the options of kOptions and the values of the exit statuses, so a change to
// either has to be made here too.
const char* const kUsage = "Usage: vordana-import [--out DIR] [--name NAME] [--force] [--full] [--invert]\n"
                           "                      [--launcher] [--lang1 NAME] [--lang2 NAME] SOURCE [SOURCE2]\n"
                           "\n"
                           "Writes a vordana dictionary pair (two direction files and dict.cfg) from\n"
                           "dictionaries in other formats.\n"
                           "\n"
                           "Sources:\n"
                           "  dictd       NAME.index with NAME.dict or NAME.dict.dz; a bare name such as\n"
                           "              freedict-eng-deu is looked up in /usr/share/dictd\n"
                           "  StarDict    NAME.ifo with NAME.idx[.gz], NAME.dict[.dz] and NAME.syn\n"
                           "  tab-separated text   headword<TAB>translation[<TAB>translation...]\n"
                           "  Ding        two-way text, lines of \"word | word :: word | word\"\n"
                           "Two one-way sources make the two directions (freedict-eng-deu\n"
                           "freedict-deu-eng); a Ding file makes both; a single one-way source makes\n"
                           "the reverse direction by inverting it, unless it is a one-language\n"
                           "dictionary (gcide, WordNet, ...), which is both directions itself.\n"
                           "\n"
                           "Options:\n"
                           "  --out DIR     write into DIR (default ${XDG_DATA_HOME:-~/.local/share}/vordana/NAME,\n"
                           "                with NAME.cfg beside it)\n"
                           "  --name NAME   name of the pair (default from the first source, e.g. eng-deu)\n"
                           "  --lang1 NAME, --lang2 NAME   language names for the two buttons\n"
                           "  --force       replace existing files\n"
                           "  --full        keep examples, cross-references and long notes\n"
                           "  --invert      invert a single source even if it is a one-language dictionary\n"
                           "  --launcher    also write a desktop entry that opens the pair\n"
                           "  --help        show this help\n"
                           "  --version     show the version\n"
                           "\n"
                           "Exit status: 0 success, 1 bad input, 2 bad usage.\n";

// When help or version is set, the number of sources has not been checked and the request may not
// be fit to run.
struct CParsed
{
    CImportRequest request;
    bool help = false;
    bool version = false;
};

enum COption
{
    // Starts above the range of a char, so that no option's code can equal a character getopt_long
    // returns, such as 'h', ':' or '?'.
    kOut = 256,
    kName,
    kLang1,
    kLang2,
    kForce,
    kFull,
    kInvert,
    kLauncher,
    kVersion
};

// getopt_long and the search in Parse both stop at the closing entry with its null name. As the
// third field is null, getopt_long returns the fourth, so --help arrives as 'h' and shares the
// case of -h.
const option kOptions[] = {
    {"out", required_argument, nullptr, kOut},
    {"name", required_argument, nullptr, kName},
    {"lang1", required_argument, nullptr, kLang1},
    {"lang2", required_argument, nullptr, kLang2},
    {"force", no_argument, nullptr, kForce},
    {"full", no_argument, nullptr, kFull},
    {"invert", no_argument, nullptr, kInvert},
    {"launcher", no_argument, nullptr, kLauncher},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// The option an argument names, without a value given with "=".
std::string OptionOf(const char* argument)
{
    const std::string text = argument;
    return text.substr(0, text.find('='));
}

// Throws CUsageError at the first bad option, even if --help came before it. When an option with a
// value is repeated, the last value wins.
CParsed Parse(const std::vector<std::string>& arguments)
{
    // getopt_long permutes its vector, so it gets copies.
    std::vector<std::string> copies = arguments;
    // getopt_long takes the first element for the program name and starts reading after it.
    copies.insert(copies.begin(), "vordana-import");
    // These pointers lead into the strings of |copies|, which must not be changed or moved from
    // here on.
    std::vector<char*> argv;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(copies.size());

    CParsed parsed;
    // Start afresh on every call and say nothing: errors are ours to word.
    optind = 0;
    opterr = 0;
    for (;;) {
        int index = -1;
        // The leading colon makes a missing value come back as ':' instead of '?'. |index| is set
        // for long options only, which is enough because -h takes no value.
        const int code = getopt_long(argc, argv.data(), ":h", kOptions, &index);
        if (code == -1)
            break;
        std::string* target = nullptr;
        switch (code) {
        case kOut:
            target = &parsed.request.outFolder;
            break;
        case kName:
            target = &parsed.request.name;
            break;
        case kLang1:
            target = &parsed.request.lang1;
            break;
        case kLang2:
            target = &parsed.request.lang2;
            break;
        case kForce:
            parsed.request.force = true;
            break;
        case kFull:
            parsed.request.full = true;
            break;
        case kInvert:
            parsed.request.invert = true;
            break;
        case kLauncher:
            parsed.request.launcher = true;
            break;
        case 'h':
            parsed.help = true;
            break;
        case kVersion:
            parsed.version = true;
            break;
        case ':':
            // A value can only be missing at the very end of the arguments, so the last one read
            // is the option itself.
            throw CUsageError("the option " + OptionOf(argv[optind - 1]) + " needs a value");
        default: {
            const char* given = argv[optind - 1];
            // getopt_long answers '?' both for an unknown option and for a value given to an
            // option that takes none. The table tells them apart: --force=1 is cut to --force,
            // which is found with no_argument, while --colour=1 is not found and is called
            // unknown.
            if (std::string(given).find('=') != std::string::npos && OptionOf(given).starts_with("--"))
                for (const option* known = kOptions; known->name; ++known)
                    if (known->has_arg == no_argument && std::string("--") + known->name == OptionOf(given))
                        throw CUsageError("the option " + OptionOf(given) + " takes no value");
            throw CUsageError("unknown option " + std::string(given));
        }
        }
        // Both --name= and --name "" arrive here as an empty string. The message takes the name
        // from the table, so it is complete even if the user abbreviated the option.
        if (target) {
            if (optarg[0] == '\0')
                throw CUsageError("the option --" + std::string(kOptions[index].name) +
                                  " needs a value that is not empty");
            *target = optarg;
        }
    }
    // What remains after the options are the sources, in the order given; everything after a bare
    // -- counts as a source too.
    for (int i = optind; i < argc; ++i)
        parsed.request.sources.push_back(argv[i]);
    if (parsed.help || parsed.version)
        return parsed;
    if (parsed.request.sources.empty())
        throw CUsageError("no source given");
    if (parsed.request.sources.size() > 2)
        throw CUsageError("too many sources: give one or two");
    return parsed;
}

// Progress updating in place on a terminal: one line, rewritten.
class CProgressLine
{
public:
    explicit CProgressLine(CConsole& console) : m_console(console) {}
    ~CProgressLine() { Clear(); }

    void Show(const std::string& phase, double share)
    {
        // |share| has to lie between 0 and 1, since neither part of the bar may have a negative
        // length. It is rounded to a whole percent, and calls that change neither that nor the
        // phase draw nothing.
        const int percent = static_cast<int>(share * 100 + 0.5);
        if (phase == m_phase && percent == m_percent)
            return;
        m_phase = phase;
        m_percent = percent;
        // Rounds down to one of 30 cells: 46 percent gives 13 filled and 17 blank, and only 100
        // percent fills the bar.
        const int filled = percent * 30 / 100;
        // The text overwrites the previous one from the start of the line; the two blanks at the
        // end cover the digits left over when 100% is followed by 0%.
        m_console.Err("\r" + phase + " [" + std::string(filled, '#') + std::string(30 - filled, ' ') + "] " +
                      std::to_string(percent) + "%  ");
        m_shown = true;
    }

    void Clear()
    {
        // Returns to the start of the line and erases it. Nothing is sent unless a line is
        // showing, so a second call is harmless and redirected output gets no control codes.
        if (m_shown)
            m_console.Err("\r\033[K");
        m_shown = false;
    }

private:
    // Not owned; it has to outlive this object, whose destructor may still write to it.
    CConsole& m_console;
    std::string m_phase;
    // No real percentage, so the first Show draws even at 0.
    int m_percent = -1;
    bool m_shown = false;
};

} // namespace

void CConsole::Out(const std::string& text)
{
    out += text;
    if (echo) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        // Flushed at once so that text on the two streams appears in the order it was produced.
        std::fflush(stdout);
    }
}

void CConsole::Err(const std::string& text)
{
    err += text;
    if (echo) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    }
}

int RunCommandLine(const std::vector<std::string>& arguments, CConsole& console)
{
    CParsed parsed;
    try {
        parsed = Parse(arguments);
    } catch (const CUsageError& error) {
        console.Err(std::string("vordana-import: ") + error.what() + " (see vordana-import --help)\n");
        return kExitBadUsage;
    }
    // Help wins when --version is given as well.
    if (parsed.help) {
        console.Out(kUsage);
        return kExitSuccess;
    }
    if (parsed.version) {
        console.Out("vordana-import " VORDANA_VERSION "\n");
        return kExitSuccess;
    }

    // Declared outside the try block so that the handlers can clear the line, and so that it
    // outlasts the import, whose callback refers to it.
    CProgressLine progress(console);
    if (console.errIsTerminal)
        parsed.request.progress = [&progress](const std::string& phase, double share) { progress.Show(phase, share); };
    try {
        const CImportResult result = RunImport(parsed.request);
        // The progress line has no line break, so the report would otherwise start in the middle
        // of it.
        progress.Clear();
        const char* const names[2] = {"lang1to2", "lang2to1"};
        console.Out(result.stats.Report(names));
        console.Out("Wrote " + result.configPath + " (" + result.lang1 + " \u2013 " + result.lang2 + ")\n");
        if (!result.namedConfigPath.empty())
            console.Out("Wrote " + result.namedConfigPath + "\n");
        if (!result.launcherPath.empty())
            console.Out("Wrote " + result.launcherPath + "\n");
        console.Out("Open it with: vordana " + ShellQuoted(result.configPath) + "\n");
        for (const CFontAdvice& font : FontsToInstallForPair(result.folder))
            console.Out(FontAdviceLine(font) + "\n");
        return kExitSuccess;
    } catch (const CUsageError& error) {
        // A usage error that surfaces only during the import gets the same wording and status as
        // one from Parse.
        progress.Clear();
        console.Err(std::string("vordana-import: ") + error.what() + " (see vordana-import --help)\n");
        return kExitBadUsage;
    } catch (const CImportError& error) {
        progress.Clear();
        console.Err(std::string("vordana-import: ") + error.what() + "\n");
        return kExitBadInput;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so this handler has to come before the
        // general one.
        progress.Clear();
        console.Err("vordana-import: out of memory\n");
        return kExitBadInput;
    } catch (const std::exception&) {
        // A fault of the program itself; its text would mean nothing to
        // the user. Nothing was written: the output files undo themselves.
        progress.Clear();
        console.Err("vordana-import: the import stopped at a fault of the program itself; nothing was written\n");
        return kExitBadInput;
    }
}
