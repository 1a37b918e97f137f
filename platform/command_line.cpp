/*
 * Sorts the arguments in one pass into the operand, the program's own flags and the options meant
 * for Qt. Help, version and mistakes return at once with a fresh result, so nothing gathered
 * before them is passed on. The program's flags are looked up before Qt's options and win when
 * both have the same name.
 */
#include "command_line.h"

#include <algorithm>

namespace {

// The options Qt reads from the command line (QGuiApplication, QApplication
// and the X11 platform), written with one dash; Qt takes two as well.
struct QtOption
{
    std::string_view name;
    bool takesValue;
    bool valueAfterEquals; // also written -name=value
};

// Names carry one dash, the form the parser reduces an argument to before comparing.
constexpr QtOption kQtOptions[] = {
    {"-platform", true, false},         {"-platformpluginpath", true, false},
    {"-platformtheme", true, false},    {"-plugin", true, false},
    {"-qwindowgeometry", true, false},  {"-qwindowtitle", true, false},
    {"-qwindowicon", true, false},      {"-geometry", true, false},
    {"-title", true, false},            {"-icon", true, false},
    {"-display", true, false},          {"-name", true, false},
    {"-visual", true, false},           {"-session", true, false},
    {"-style", true, true},             {"-stylesheet", true, true},
    {"-reverse", false, false},         {"-widgetcount", false, false},
    {"-testability", false, false},     {"-nograb", false, false},
    {"-dograb", false, false},
};

CommandLine Mistake(std::string error)
{
    CommandLine line;
    line.request = CommandLine::BadUsage;
    line.error = std::move(error);
    return line;
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, const std::vector<std::string_view>& flags)
{
    CommandLine line;
    bool haveOperand = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" is an operand, and so is everything after "--", even a second "--".
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            if (argument.empty())
                return Mistake("the configuration file name is empty");
            if (haveOperand)
                return Mistake("one configuration file only, not also '" + std::string(argument) + "'");
            line.fileName = argument;
            haveOperand = true;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            CommandLine help;
            help.request = CommandLine::Help;
            return help;
        }
        if (argument == "--version") {
            CommandLine version;
            version.request = CommandLine::Version;
            return version;
        }
        if (std::find(flags.begin(), flags.end(), argument) != flags.end()) {
            // A flag given twice is recorded once.
            if (std::find(line.flags.begin(), line.flags.end(), argument) == line.flags.end())
                line.flags.emplace_back(argument);
            continue;
        }

        // Drops one of two dashes and cuts at the first '=': "--style=fusion" is looked up as
        // "-style" with |hasValue| set. |argument| itself stays whole for Qt and for the messages.
        std::string_view name = argument.substr(argument.starts_with("--") ? 1 : 0);
        bool hasValue = false;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            name = name.substr(0, equals);
            hasValue = true;
        }
        const QtOption* known = nullptr;
        // The '=' form counts only where the table allows it, so "-platform=xcb" is an unknown
        // option while "-platform xcb" is accepted.
        for (const QtOption& option : kQtOptions)
            if (option.name == name && (!hasValue || option.valueAfterEquals))
                known = &option;
        if (!known)
            return Mistake("unknown option '" + std::string(argument) + "'");
        line.qtArguments.emplace_back(argument);
        if (known->takesValue && !hasValue) {
            if (i + 1 >= argc)
                return Mistake("option '" + std::string(argument) + "' needs a value");
            // The next argument is taken as the value whatever it looks like: in "-title --help",
            // "--help" is the title and no help is requested. Skipping it here keeps the loop from
            // reading it as an option or operand.
            ++i;
            line.qtArguments.emplace_back(argv[i]);
        }
    }
    return line;
}
