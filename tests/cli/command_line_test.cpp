// The command line: how it is read, and what the real program does with it
// when run in a child process, with and without a display.

#include "bounded_wait.h"
#include "command_line.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The process's own environment, a list ended by a null pointer, from which RunProgram builds the
// child's.
extern char** environ;

namespace {

// One command line and what the parser must make of it.
struct ParseCase
{
    // Becomes the last part of the test's name, so GoogleTest needs it unique and made of letters,
    // digits and underscores only.
    const char* name;
    // Without the program's name, which the test puts in front.
    std::vector<const char*> arguments;
    CommandLine::Request request;
    // Expected empty unless the request is Run, even where a file was named first, as in
    // HelpAfterAFile and TwoFiles.
    const char* fileName;
    const char* error;
};

// GoogleTest finds this by the argument's type and uses it to name the case in its messages;
// otherwise it would print the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ParseCommandLineTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseCommandLineTest, ReadsOptionsAndTheOperand)
{
    const ParseCase& c = GetParam();
    // Arguments start at index 1, as in main. Unlike main's, this list has no closing null
    // pointer, so the parser has to go by the count.
    std::vector<const char*> argv{"vordana"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(c.request, line.request);
    EXPECT_EQ(c.fileName, line.fileName);
    EXPECT_EQ(c.error, line.error);
}

// The order of arguments matters in several cases. A Qt option that needs a value takes the next
// argument whatever it looks like, so "-qwindowtitle --help" runs the program instead of printing
// help. After "--" even "-odd.cfg" is a file. A mistake ahead of --help is still reported as a
// mistake. Qt's -style may carry its value after an equals sign, while -platform may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLineTest,
    testing::Values(
        ParseCase{"Nothing", {}, CommandLine::Run, "", ""},
        ParseCase{"OneFile", {"my.cfg"}, CommandLine::Run, "my.cfg", ""},
        ParseCase{"Help", {"--help"}, CommandLine::Help, "", ""},
        ParseCase{"ShortHelp", {"-h"}, CommandLine::Help, "", ""},
        ParseCase{"Version", {"--version"}, CommandLine::Version, "", ""},
        ParseCase{"HelpAfterAFile", {"my.cfg", "--help"}, CommandLine::Help, "", ""},
        ParseCase{"QtPlatformWithItsValue", {"-platform", "offscreen", "my.cfg"}, CommandLine::Run, "my.cfg", ""},
        ParseCase{"QtOptionWithTwoDashes", {"--platform", "offscreen"}, CommandLine::Run, "", ""},
        ParseCase{"QtStyleAfterEquals", {"-style=fusion", "my.cfg"}, CommandLine::Run, "my.cfg", ""},
        ParseCase{"QtStyleAsTwoArguments", {"-style", "fusion"}, CommandLine::Run, "", ""},
        ParseCase{"QtFlags", {"-reverse", "-widgetcount", "my.cfg"}, CommandLine::Run, "my.cfg", ""},
        ParseCase{"QtValueThatLooksLikeAnOption", {"-qwindowtitle", "--help"}, CommandLine::Run, "", ""},
        ParseCase{"DashDashEndsOptions", {"--", "-odd.cfg"}, CommandLine::Run, "-odd.cfg", ""},
        ParseCase{"UnknownLongOption", {"--frobnicate"}, CommandLine::BadUsage, "", "unknown option '--frobnicate'"},
        ParseCase{"UnknownShortOption", {"-x", "my.cfg"}, CommandLine::BadUsage, "", "unknown option '-x'"},
        ParseCase{"QtOptionWithoutItsValue", {"-platform"}, CommandLine::BadUsage, "", "option '-platform' needs a value"},
        ParseCase{"EqualsWhereQtTakesNone", {"-platform=offscreen"}, CommandLine::BadUsage, "",
                  "unknown option '-platform=offscreen'"},
        ParseCase{"TwoFiles", {"a.cfg", "b.cfg"}, CommandLine::BadUsage, "",
                  "one configuration file only, not also 'b.cfg'"},
        ParseCase{"EmptyFileName", {""}, CommandLine::BadUsage, "", "the configuration file name is empty"},
        ParseCase{"MistakeBeforeHelp", {"--frobnicate", "--help"}, CommandLine::BadUsage, "",
                  "unknown option '--frobnicate'"}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Checks how the arguments are divided: Qt's options go to qtArguments with their values, in order
// and with their dashes as typed, and the program's own flags go to flags. The configuration file
// and the "--" itself appear in neither.
TEST(ParseCommandLine, HandsQtItsOwnOptionsAndNothingElse)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> arguments;
        std::vector<std::string> qtArguments;
        std::vector<std::string> flags;
    };
    // In the longest case "offscreen" follows -platform as its value, while my.cfg, which no
    // option claims, is left out of the list. The flag given twice is expected only once in flags.
    const Case cases[] = {
        {"nothing", {}, {}, {}},
        {"a file only", {"my.cfg"}, {}, {}},
        {"options and their values in order",
         {"-style=fusion", "-platform", "offscreen", "my.cfg", "--reverse"},
         {"-style=fusion", "-platform", "offscreen", "--reverse"},
         {}},
        {"after -- a Qt option is the file", {"--", "-reverse"}, {}, {}},
        {"a Qt option before --", {"-reverse", "--", "-widgetcount"}, {"-reverse"}, {}},
        {"the program's flag is its own", {"--from-menu", "-reverse", "--from-menu"}, {"-reverse"}, {"--from-menu"}},
        {"the program's flag after -- is the file", {"--", "--from-menu"}, {}, {}},
    };
    for (const Case& c : cases) {
        // All cases share one test, so a failure needs the case's name beside it.
        SCOPED_TRACE(c.name);
        std::vector<const char*> argv{"vordana"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        // The last argument lists the flags the program accepts for itself; "--from-menu" is known
        // only because it is named here.
        const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), {"--from-menu"});
        EXPECT_EQ(CommandLine::Run, line.request);
        EXPECT_EQ(c.qtArguments, line.qtArguments);
        EXPECT_EQ(c.flags, line.flags);
    }
}

// The same flag as above, but parsed without the list of the program's flags, so it is treated
// like any other unknown option.
TEST(ParseCommandLine, AFlagTheProgramDoesNotNameIsAMistake)
{
    const char* argv[] = {"vordana", "--from-menu"};
    const CommandLine line = ParseCommandLine(2, argv);
    EXPECT_EQ(CommandLine::BadUsage, line.request);
    EXPECT_EQ("unknown option '--from-menu'", line.error);
}

// ---------------------------------------------------------------------------
// The real program in a child process.

struct ChildResult
{
    int status = -1; // exit status; -1 when it did not exit by itself in time
    std::string out;
    std::string err;
};

// Runs the program with |arguments| in an environment where the display
// variables are replaced by |display| (a missing value unsets one).
// Returns within |limit|: a child still running then is killed.
ChildResult RunProgram(const std::vector<std::string>& arguments,
                       const std::map<std::string, std::optional<std::string>>& display,
                       std::chrono::seconds limit = std::chrono::seconds(30))
{
    // The child's environment is built in two steps: first this process's variables except those
    // named in display, then the ones in display that have a value. A variable to be unset is thus
    // simply not added again.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // "DISPLAY=:0" gives the key "DISPLAY".
        const std::string key = text.substr(0, text.find('='));
        if (!display.count(key))
            environment.push_back(text);
    }
    for (const auto& [key, value] : display)
        if (value)
            environment.push_back(key + "=" + *value);

    // The output goes to files and not to pipes, so a child that prints a lot cannot block on a
    // full pipe while this process only waits for it. The folder has to live until both files are
    // read below.
    TempDir streams;
    const std::string outPath = streams.PathOf("out");
    const std::string errPath = streams.PathOf("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads its input meets the end of file at once, instead of waiting on the
    // terminal of whoever runs the tests.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    // posix_spawn wants pointers to non-const characters, hence the casts. The pointers lead into
    // arguments and environment, so neither may change before the call.
    std::vector<char*> argv{const_cast<char*>(VORDANA_BINARY)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Filled only now that environment is complete: adding to it later could move its strings and
    // leave these pointers dangling.
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    ChildResult result;
    pid_t child = 0;
    // Reports failure through its return value, an error number, and not through errno.
    const int spawned = posix_spawn(&child, VORDANA_BINARY, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << VORDANA_BINARY;
        // Status -1 and empty texts, beside the failure recorded above.
        return result;
    }
    int status = 0;
    // One killed at the limit keeps status -1.
    if (WaitForChild(child, &status, limit)) {
        // A child ended by a signal has no exit status: the test fails with the signal's number,
        // and status stays -1.
        if (WIFEXITED(status))
            result.status = WEXITSTATUS(status);
        else
            ADD_FAILURE() << "the program ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    }
    // Read after a kill too, so what the child had printed by then can still be looked at.
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

// No display of any kind, and no platform forced by the environment.
const std::map<std::string, std::optional<std::string>> kNoDisplay = {
    {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};

// Taken from the program itself, so the usage text is not repeated here; each call runs the
// program once more.
std::string HelpText()
{
    return RunProgram({"--help"}, kNoDisplay).out;
}

// With the display variables unset, these options can only succeed if they are answered before a
// display is opened.
TEST(ProgramCommandLine, HelpAndVersionNeedNoDisplay)
{
    const ChildResult help = RunProgram({"--help"}, kNoDisplay);
    EXPECT_EQ(0, help.status);
    EXPECT_EQ("", help.err);
    EXPECT_TRUE(help.out.starts_with("Usage: vordana [OPTION]... [CONFIG]\n")) << help.out;
    for (const char* mentioned : {"dict.cfg", "--help", "--version", "-platform"})
        EXPECT_NE(std::string::npos, help.out.find(mentioned)) << mentioned;

    const ChildResult shortHelp = RunProgram({"-h"}, kNoDisplay);
    EXPECT_EQ(0, shortHelp.status);
    EXPECT_EQ(help.out, shortHelp.out);

    const ChildResult version = RunProgram({"--version"}, kNoDisplay);
    EXPECT_EQ(0, version.status);
    EXPECT_EQ("", version.err);
    // VORDANA_VERSION has to be a string literal, as it is joined to its neighbours when compiled.
    EXPECT_EQ("vordana " VORDANA_VERSION "\n", version.out);
}

TEST(ProgramCommandLine, TheAboutPageShowsTheSameVersion)
{
    const std::string script = ReadFile(VORDANA_RESOURCE_SCRIPT);
    // The search text ends in a backslash and an n, the two characters as written in the script.
    // They also close the number: 1.2 would not be found in 1.23.
    EXPECT_NE(std::string::npos, script.find("Version " VORDANA_VERSION "\\n")) << "res/vordana.rc";
}

struct MistakeCase
{
    const char* name;
    std::vector<std::string> arguments;
    // The expected first line of standard error, without its line end.
    const char* firstLine;
};

void PrintTo(const MistakeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramMistakeTest : public testing::TestWithParam<MistakeCase>
{
};

// Bad usage ends with 2, while a missing display ends with 1. As no display is available here,
// status 2 also shows that the arguments are judged first.
TEST_P(ProgramMistakeTest, PrintsOneLineAndTheUsageAndEndsWithTwo)
{
    const MistakeCase& c = GetParam();
    const ChildResult result = RunProgram(c.arguments, kNoDisplay);
    EXPECT_EQ(2, result.status);
    EXPECT_EQ("", result.out);
    // Compared as a whole, so anything printed between the message and the usage, or after it,
    // fails the test.
    EXPECT_EQ(std::string(c.firstLine) + "\n" + HelpText(), result.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramMistakeTest,
    testing::Values(MistakeCase{"UnknownOption", {"--frobnicate"}, "vordana: unknown option '--frobnicate'"},
                    MistakeCase{"TwoFiles", {"a.cfg", "b.cfg"}, "vordana: one configuration file only, not also 'b.cfg'"},
                    MistakeCase{"MissingValue", {"my.cfg", "-style"}, "vordana: option '-style' needs a value"}),
    [](const testing::TestParamInfo<MistakeCase>& info) { return std::string(info.param.name); });

struct NoDisplayCase
{
    const char* name;
    std::vector<std::string> arguments;
    // Passed to RunProgram as it is: a variable without a value is unset in the child.
    std::map<std::string, std::optional<std::string>> display;
};

void PrintTo(const NoDisplayCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramNoDisplayTest : public testing::TestWithParam<NoDisplayCase>
{
};

TEST_P(ProgramNoDisplayTest, SaysSoInOneLineAndEndsWithOne)
{
    const NoDisplayCase& c = GetParam();
    TempDir folder;
    // The configuration names a.txt, which is not created here. A message about it would add a
    // line and fail the count below.
    folder.Write("dict.cfg", "lang1to2 = a.txt\nlang2to1 = a.txt\n");
    std::vector<std::string> arguments = c.arguments;
    // Put after the options, so that "-platform" is still followed by its own value.
    arguments.push_back(folder.PathOf("dict.cfg"));
    const ChildResult result = RunProgram(arguments, c.display);
    EXPECT_EQ(1, result.status);
    EXPECT_EQ("", result.out);
    // The three checks together allow one line only: a fixed beginning, some reason in
    // parentheses, and a single line end, which is the last character.
    EXPECT_TRUE(result.err.starts_with("vordana: cannot open a display (")) << result.err;
    EXPECT_TRUE(result.err.ends_with(")\n")) << result.err;
    EXPECT_EQ(1, std::count(result.err.begin(), result.err.end(), '\n')) << result.err;
}

// Each case settles all three variables, so the desktop the tests run on cannot change the
// outcome. Some leave the display unset, others name one that is expected not to answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramNoDisplayTest,
    testing::Values(
        NoDisplayCase{"NoDisplayVariables", {}, kNoDisplay},
        NoDisplayCase{"X11ForcedWithoutDisplay",
                      {},
                      {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "xcb"}}},
        NoDisplayCase{"DisplayThatDoesNotAnswer",
                      {},
                      {{"DISPLAY", ":4093"}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "xcb"}}},
        // The argument wins over the environment, as Qt reads it.
        NoDisplayCase{"PlatformArgumentOverOffscreen",
                      {"-platform", "xcb"},
                      {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "offscreen"}}},
        NoDisplayCase{"WaylandWithoutCompositor",
                      {},
                      {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", "vordana-none"}, {"QT_QPA_PLATFORM", "wayland"}}}),
    [](const testing::TestParamInfo<NoDisplayCase>& info) { return std::string(info.param.name); });

} // namespace
