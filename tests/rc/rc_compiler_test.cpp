/*
 * Tests the resource compiler at two levels. Most tests give ParseScript its files from a map in
 * memory and compare the Script it returns, or the message of the CompileError it throws. Controls
 * and dialogs are compared as text, so that a failure shows each field. The last tests run the
 * program itself through the shell on files in a temporary folder, and look at its exit status,
 * its messages and the files it leaves.
 */
#include "rc_compiler.h"

#include "resource_lines.h"
#include "test_files.h"
#include "win_styles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace {

using vordana_rc::CompileError;
using vordana_rc::Control;
using vordana_rc::Dialog;
using vordana_rc::Script;

using Files = std::map<std::string, std::string>;

// The smallest file that passes for an icon: the directory of one image and
// its entry.
const std::string kTinyIcon = std::string("\0\0\1\0\1\0", 6) + std::string(16, '\x10');

// The reader keeps a reference to the map, so the map has to live as long as the reader is in use.
// A path must match a key exactly; one that is absent returns false, which is how a test makes a
// file that cannot be opened.
vordana_rc::FileReader ReaderOf(const Files& files)
{
    return [&files](const std::string& path, std::string& contents) {
        const auto found = files.find(path);
        if (found == files.end())
            return false;
        contents = found->second;
        return true;
    };
}

// Compiles the script "main.rc" of |files|.
Script Compile(const Files& files)
{
    // The reader and the map it refers to are needed only until ParseScript returns.
    return vordana_rc::ParseScript("main.rc", ReaderOf(files));
}

// For scripts that read no other file. The map is a temporary, which lives until the call has
// returned the finished Script.
Script Compile(const std::string& script)
{
    return Compile(Files{{"main.rc", script}});
}

// Gives a fixed text when the script compiles, so that a mistake which goes unnoticed shows up as
// a wrong message. Exceptions of other types are not caught and fail the test.
std::string ErrorOf(const Files& files)
{
    try {
        Compile(files);
    } catch (const CompileError& error) {
        return error.what();
    }
    return "no error";
}

std::string Show(const Control& c)
{
    return ShowControl(c);
}

// Adds only the number of controls to the header; what is in them is compared through the Show for
// a control.
std::string Show(const Dialog& d)
{
    return ShowDialogHeader(d) + " controls " + std::to_string(d.controls.size());
}

// The bits the expected controls have in common; a row that takes WS_VISIBLE away writes WS_CHILD
// alone.
const std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// Each expression is compiled as the STYLE of a dialog without CAPTION or FONT, since those two
// add bits of their own and would hide the bare value.
TEST(ResourceCompiler, EvaluatesExpressions)
{
    struct Case
    {
        const char* expression;
        std::uint32_t style;
    };
    // NOT takes bits away from what stands to its left. WS_CAPTION is WS_BORDER and WS_DLGFRAME
    // together, so "WS_CAPTION | NOT WS_BORDER" leaves WS_DLGFRAME, while "NOT WS_BORDER |
    // WS_CAPTION" has nothing to clear yet and ends as the full WS_CAPTION. Subtraction goes from
    // the left: 10 - 3 - 2 is 5, not 9. Negative values wrap to 32 bits, so -1 is 0xFFFFFFFF.
    const Case cases[] = {
        {"42", 42},
        {"0x1f", 0x1F},
        {"0X80000000", 0x80000000},
        {"0x10L", 0x10},
        {"7u", 7},
        {"WS_POPUP", 0x80000000},
        {"WS_POPUP | WS_CAPTION", 0x80C00000},
        {"DS_MODALFRAME|WS_POPUP|WS_SYSMENU", 0x80080080},
        {"WS_CAPTION | NOT WS_BORDER", WS_DLGFRAME},
        {"NOT WS_BORDER | WS_CAPTION", WS_CAPTION},
        {"WS_CAPTION | NOT WS_BORDER | WS_BORDER", WS_CAPTION},
        {"(1 + 2) | 8", 11},
        {"1 + (2 | 4)", 7},
        {"10 - 3 - 2", 5},
        {"-(2 + 3) + 10", 5},
        {"-1", 0xFFFFFFFF},
        {"IDC_STATIC", 0xFFFFFFFF},
        {"IDOK + IDCANCEL", 3},
        {"IDHELP", 9},
        {"LBS_STANDARD", 0x00A00003},
        {"ES_READONLY | ES_MULTILINE", 0x804},
        {"WS_EX_APPWINDOW", 0x00040000},
        {"PBS_SMOOTH | PBS_VERTICAL", 5},
        {"MY_STYLE", WS_CHILD | 0x1},
        {"MY_STYLE | NOT 1", WS_CHILD},
        {"NESTED", WS_CHILD | 0x1 | WS_GROUP},
        {"((((3))))", 3},
        {"/* a comment */ 5 // and another", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        // NESTED has no parentheses and refers to MY_STYLE, so a name's value may itself hold
        // names that need looking up.
        const Script script = Compile(std::string("#define MY_STYLE (WS_CHILD | 0x1)\n"
                                                  "#define NESTED MY_STYLE | WS_GROUP\n"
                                                  "1 DIALOG 0, 0, 10, 10\nSTYLE ") +
                                      c.expression + "\nBEGIN\nEND\n");
        ASSERT_EQ(1u, script.dialogs.size());
        // Compared in hexadecimal, where a failure shows which bits differ.
        EXPECT_EQ(Hex(c.style), Hex(script.dialogs[0].style));
    }
}

TEST(ResourceCompiler, KnowsEveryPlatformConstant)
{
// Turns each entry of the two lists into its name as a string and the value the constant has in
// this program. A constant added to a list is thus tested without a new row here.
#define VORDANA_NAMED(constant, value) {#constant, constant},
    const std::pair<const char*, std::int64_t> constants[] = {VORDANA_STYLES(VORDANA_NAMED)
                                                                  VORDANA_DIALOG_IDS(VORDANA_NAMED)};
#undef VORDANA_NAMED
    for (const auto& [name, expected] : constants) {
        SCOPED_TRACE(name);
        // A start value other than 0 lets a lookup that reports success without storing anything
        // show up as a difference, even for a constant that is 0.
        std::int64_t value = 12345;
        ASSERT_TRUE(vordana_rc::LookUpPlatformConstant(name, value));
        EXPECT_EQ(expected, value);
    }
    std::int64_t value = 0;
    // Names of constants count in their exact case and as a whole, unlike the keywords of
    // statements, which may be written in lower case.
    EXPECT_FALSE(vordana_rc::LookUpPlatformConstant("ws_popup", value));
    EXPECT_FALSE(vordana_rc::LookUpPlatformConstant("WS_", value));
}

// Each literal becomes the text of string 7 in a table of one entry, and the decoded bytes are
// compared.
TEST(ResourceCompiler, DecodesStrings)
{
    struct Case
    {
        const char* literal;
        std::string bytes;
    };
    // A quote inside a string is written with a backslash or doubled, so four quotes in a row are
    // a string of one quote. \x takes exactly two digits: "\x414" is the byte 41, an A, followed
    // by the character 4. Bytes beyond ASCII pass unchanged, and comment marks or a # inside
    // quotes are plain text.
    const Case cases[] = {
        {R"("plain text")", "plain text"},
        {R"("")", ""},
        {R"("line\nbreak")", "line\nbreak"},
        {R"("\r\t")", "\r\t"},
        {R"("back\\slash")", "back\\slash"},
        {R"("say \"hi\"")", "say \"hi\""},
        {R"("say ""hi""")", "say \"hi\""},
        {R"("""")", "\""},
        {R"("\x41\x7e\xFF\x01")", "A~\xFF\x01"},
        {R"("\x414")", "A4"},
        {"\"c\xC3\xA2ine \xC8\x9B\"", "c\xC3\xA2ine \xC8\x9B"},
        {R"("// not a comment /* nor this */")", "// not a comment /* nor this */"},
        {R"("#define X 1")", "#define X 1"},
        {"\"tab\tkept\"", "tab\tkept"},
        {R"(L"wide")", "wide"},
        {R"("&About vordana...")", "&About vordana..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        const Script script = Compile(std::string("STRINGTABLE\nBEGIN\n    7 ") + c.literal + "\nEND\n");
        ASSERT_EQ(1u, script.strings.size());
        EXPECT_EQ(7, script.strings[0].id);
        EXPECT_EQ(c.bytes, script.strings[0].text);
    }
}

// Each row is the only control of a dialog, so its defaults cannot come from a neighbour.
TEST(ResourceCompiler, CompilesControlStatements)
{
    struct Case
    {
        const char* statement;
        Control control;
    };
    // The expected fields are class, text, id, the four numbers of the rectangle, style and
    // extended style. A style in the statement is joined to the keyword's defaults, and NOT can
    // remove one of these: "NOT WS_TABSTOP" takes the tab stop from an AUTORADIOBUTTON. An ICON
    // named by number gets the text "#128", and without a size its width and height are 0.
    const Case cases[] = {
        {R"(LTEXT "Left", 7, 1, 2, 3, 4)", {"Static", "Left", 7, 1, 2, 3, 4, kChild | SS_LEFT | WS_GROUP, 0}},
        {R"(RTEXT "Right", 7, 1, 2, 3, 4)", {"Static", "Right", 7, 1, 2, 3, 4, kChild | SS_RIGHT | WS_GROUP, 0}},
        {R"(CTEXT "Centre", 7, 1, 2, 3, 4)", {"Static", "Centre", 7, 1, 2, 3, 4, kChild | SS_CENTER | WS_GROUP, 0}},
        {R"(PUSHBUTTON "Push", 7, 1, 2, 3, 4)",
         {"Button", "Push", 7, 1, 2, 3, 4, kChild | BS_PUSHBUTTON | WS_TABSTOP, 0}},
        {R"(DEFPUSHBUTTON "OK", IDOK, 1, 2, 3, 4)",
         {"Button", "OK", 1, 1, 2, 3, 4, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0}},
        {R"(CHECKBOX "Check", 7, 1, 2, 3, 4)",
         {"Button", "Check", 7, 1, 2, 3, 4, kChild | BS_CHECKBOX | WS_TABSTOP, 0}},
        {R"(AUTOCHECKBOX "Auto", 7, 1, 2, 3, 4)",
         {"Button", "Auto", 7, 1, 2, 3, 4, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0}},
        {R"(RADIOBUTTON "Radio", 7, 1, 2, 3, 4)",
         {"Button", "Radio", 7, 1, 2, 3, 4, kChild | BS_RADIOBUTTON | WS_TABSTOP, 0}},
        {R"(AUTORADIOBUTTON "Auto", 7, 1, 2, 3, 4)",
         {"Button", "Auto", 7, 1, 2, 3, 4, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP, 0}},
        {R"(GROUPBOX "Group", 7, 1, 2, 3, 4)", {"Button", "Group", 7, 1, 2, 3, 4, kChild | BS_GROUPBOX, 0}},
        {"EDITTEXT 7, 1, 2, 3, 4", {"Edit", "", 7, 1, 2, 3, 4, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP, 0}},
        {"LISTBOX 7, 1, 2, 3, 4", {"ListBox", "", 7, 1, 2, 3, 4, kChild | LBS_NOTIFY | WS_BORDER, 0}},
        {R"(ICON "IDR_MAINFRAME", 7, 1, 2)", {"Static", "IDR_MAINFRAME", 7, 1, 2, 0, 0, kChild | SS_ICON, 0}},
        {"ICON 128, IDC_STATIC, 1, 2, 16, 16", {"Static", "#128", -1, 1, 2, 16, 16, kChild | SS_ICON, 0}},
        {"ICON 128, 7, 1, 2, 16, 16, WS_BORDER, WS_EX_STATICEDGE",
         {"Static", "#128", 7, 1, 2, 16, 16, kChild | SS_ICON | WS_BORDER, WS_EX_STATICEDGE}},
        {R"(CONTROL "", 7, "msctls_progress32", PBS_SMOOTH, 1, 2, 3, 4)",
         {"msctls_progress32", "", 7, 1, 2, 3, 4, kChild | PBS_SMOOTH, 0}},
        {R"(CONTROL "Box", 7, BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP, 1, 2, 3, 4, WS_EX_CLIENTEDGE)",
         {"Button", "Box", 7, 1, 2, 3, 4, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, WS_EX_CLIENTEDGE}},
        {R"(CONTROL "Hidden", 7, "Static", SS_RIGHT | NOT WS_VISIBLE, 1, 2, 3, 4)",
         {"Static", "Hidden", 7, 1, 2, 3, 4, WS_CHILD | SS_RIGHT, 0}},
        {R"(PUSHBUTTON "Quit", IDCANCEL, 20, 155, 39, 14, BS_FLAT)",
         {"Button", "Quit", 2, 20, 155, 39, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP | BS_FLAT, 0}},
        {R"(AUTORADIOBUTTON "x", 5, 1, 2, 3, 4, NOT WS_TABSTOP)",
         {"Button", "x", 5, 1, 2, 3, 4, kChild | BS_AUTORADIOBUTTON, 0}},
        {R"(GROUPBOX "g", 7, 1, 2, 3, 4, WS_TABSTOP, WS_EX_STATICEDGE)",
         {"Button", "g", 7, 1, 2, 3, 4, kChild | BS_GROUPBOX | WS_TABSTOP, WS_EX_STATICEDGE}},
        {"EDITTEXT 7, 1, 2, 3, 4, ES_READONLY | NOT WS_BORDER",
         {"Edit", "", 7, 1, 2, 3, 4, kChild | ES_READONLY | WS_TABSTOP, 0}},
        {"LISTBOX 7, 1, 2, 3, 4, LBS_SORT | WS_VSCROLL, WS_EX_CLIENTEDGE",
         {"ListBox", "", 7, 1, 2, 3, 4, kChild | LBS_NOTIFY | WS_BORDER | LBS_SORT | WS_VSCROLL, WS_EX_CLIENTEDGE}},
        {R"(ltext "lower case keyword", -5, -1, -2, 3, 4)",
         {"Static", "lower case keyword", -5, -1, -2, 3, 4, kChild | SS_LEFT | WS_GROUP, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        const Script script = Compile(std::string("1 DIALOGEX 0, 0, 100, 100\nBEGIN\n    ") + c.statement + "\nEND\n");
        ASSERT_EQ(1u, script.dialogs.size());
        ASSERT_EQ(1u, script.dialogs[0].controls.size());
        EXPECT_EQ(Show(c.control), Show(script.dialogs[0].controls[0]));
    }
}

// The rows differ in which header statements are present and in what order; the controls are left
// empty.
TEST(ResourceCompiler, CompilesDialogHeaders)
{
    struct Case
    {
        const char* script;
        Dialog dialog; // without controls
    };
    // The style a dialog gets when it has no STYLE statement. A STYLE replaces it whole, unlike
    // the style of a control, which is joined to the defaults.
    const std::uint32_t kDefault = WS_POPUP | WS_BORDER | WS_SYSMENU;
    // FONT adds DS_SETFONT whether it stands before or after STYLE, and CAPTION adds WS_CAPTION,
    // even to a plain WS_CHILD. In the last row the style comes to 0, which must stay 0 and not be
    // taken for a missing STYLE. A fifth number after the rectangle, the further numbers of FONT
    // and the LANGUAGE statements are accepted and leave no trace in the result.
    const Case cases[] = {
        {"1 DIALOG 1, 2, 3, 4\nBEGIN\nEND", {1, false, 1, 2, 3, 4, kDefault, 0, "", "", 0, {}}},
        {"1 DIALOGEX 1, 2, 3, 4\nSTYLE WS_POPUP\nFONT 8, \"MS Sans Serif\"\nBEGIN\nEND",
         {1, true, 1, 2, 3, 4, WS_POPUP | DS_SETFONT, 0, "", "MS Sans Serif", 8, {}}},
        {"1 DIALOGEX 1, 2, 3, 4\nFONT 8, \"MS Sans Serif\"\nSTYLE WS_POPUP\nBEGIN\nEND",
         {1, true, 1, 2, 3, 4, WS_POPUP | DS_SETFONT, 0, "", "MS Sans Serif", 8, {}}},
        {"1 DIALOG 1, 2, 3, 4\nFONT 9, \"Tahoma\"\nBEGIN\nEND",
         {1, false, 1, 2, 3, 4, kDefault | DS_SETFONT, 0, "", "Tahoma", 9, {}}},
        {"1 DIALOGEX 1, 2, 3, 4, 77\nSTYLE WS_CHILD\nCAPTION \"Hi\"\nBEGIN\nEND",
         {1, true, 1, 2, 3, 4, WS_CHILD | WS_CAPTION, 0, "Hi", "", 0, {}}},
        {"1 DIALOGEX 1, 2, 3, 4\nEXSTYLE WS_EX_APPWINDOW\nFONT 8, \"MS Shell Dlg\", 400, 0, 0x1\nBEGIN\nEND",
         {1, true, 1, 2, 3, 4, kDefault | DS_SETFONT, WS_EX_APPWINDOW, "", "MS Shell Dlg", 8, {}}},
        {"1 DIALOG DISCARDABLE 1, 2, 3, 4 STYLE DS_MODALFRAME | WS_POPUP { }",
         {1, false, 1, 2, 3, 4, DS_MODALFRAME | WS_POPUP, 0, "", "", 0, {}}},
        {"LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n"
         "dlg_id DIALOGEX -1, 0x10, 3 + 4, 4\nLANGUAGE 9, 1\nSTYLE WS_POPUP | NOT WS_POPUP\nBEGIN\nEND",
         {102, true, -1, 16, 7, 4, 0, 0, "", "", 0, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Only the last row uses dlg_id, which shows that a dialog's id may be a name.
        const Script script = Compile(std::string("#define dlg_id 102\n") + c.script + "\n");
        ASSERT_EQ(1u, script.dialogs.size());
        EXPECT_EQ(Show(c.dialog), Show(script.dialogs[0]));
    }
}

// The order of the controls is the order in which Windows moves the focus with Tab, so it must not
// be changed. The ids 30, 10, 20 are in no sorted order, so sorting by id would be noticed.
TEST(ResourceCompiler, KeepsControlsInScriptOrder)
{
    const Script script = Compile("1 DIALOG 0, 0, 9, 9\n"
                                  "BEGIN\n"
                                  "    LTEXT \"a\", 30, 1, 1, 1, 1\n"
                                  "    EDITTEXT 10, 2, 2, 2, 2\n"
                                  "    PUSHBUTTON \"c\", 20, 3, 3, 3, 3\n"
                                  "END\n"
                                  "2 DIALOG 0, 0, 9, 9 BEGIN END\n");
    ASSERT_EQ(2u, script.dialogs.size());
    EXPECT_EQ(1, script.dialogs[0].id);
    EXPECT_EQ(2, script.dialogs[1].id);
    EXPECT_TRUE(script.dialogs[1].controls.empty());
    std::vector<int> ids;
    for (const Control& control : script.dialogs[0].controls)
        ids.push_back(control.id);
    EXPECT_EQ((std::vector<int>{30, 10, 20}), ids);
}

TEST(ResourceCompiler, CompilesStringTables)
{
    using Strings = std::vector<std::pair<int, std::string>>;
    struct Case
    {
        const char* script;
        Strings strings;
    };
    // The comma between id and text may be left out, and an id may be an expression: IDS_X + 1 is
    // 102. Strings of several tables go into one list in the order they are written, so 5 stays
    // before 3.
    const Case cases[] = {
        {"STRINGTABLE\nBEGIN\n    1 \"one\"\n    2, \"two\"\nEND", {{1, "one"}, {2, "two"}}},
        {"STRINGTABLE { IDS_X \"x\" IDS_X + 1, \"y\" }", {{101, "x"}, {102, "y"}}},
        {"STRINGTABLE DISCARDABLE\nBEGIN\n    5 \"a\"\nEND\nSTRINGTABLE\nBEGIN\n    3 \"b\"\nEND",
         {{5, "a"}, {3, "b"}}},
        {"STRINGTABLE\nLANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\nBEGIN\n    0x10 \"hex\"\nEND", {{16, "hex"}}},
        {"STRINGTABLE BEGIN END", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Script script = Compile(std::string("#define IDS_X 101\n") + c.script + "\n");
        Strings strings;
        // Copied to pairs, which can be compared as a whole list.
        for (const auto& entry : script.strings)
            strings.emplace_back(entry.id, entry.text);
        EXPECT_EQ(c.strings, strings);
    }
}

// A script that includes a header for its ids and another script from a
// sub-folder, whose own include and icon are found next to it.
TEST(ResourceCompiler, FollowsIncludes)
{
    // Headers are read more loosely than scripts. In ids.h the conditionals, the macro with a
    // parameter and the line of C are passed over, while #ifdef and a #define with parameters are
    // mistakes in a script. <windows.h> is not in the map, so an include in angle brackets must
    // not be opened.
    const Files files = {
        {"main.rc", "#include \"ids.h\"\n"
                    "#include <windows.h>\n"
                    "#pragma code_page(65001)\n"
                    "#define IDD_LOCAL (IDD_MAIN + 2)\n"
                    "#include \"sub\\more.rc\"\n"
                    "IDD_LOCAL DIALOG 0, 0, 1, 1\nBEGIN\n    LTEXT \"x\", IDC_FIRST, 0, 0, 1, 1\nEND\n"},
        {"ids.h", "// Ids of the test resources.\n"
                  "#pragma once\n"
                  "#ifndef IDS_H\n"
                  "/* A comment that hides\n"
                  "#define IDD_MAIN 999\n"
                  "*/\n"
                  "#define IDD_MAIN    100 // the dialog\n"
                  "#define IDC_FIRST   (IDD_MAIN + 5) /* a control */\n"
                  "#define TEXT_ONLY   \"not a number, never used\"\n"
                  "#define MACRO(x)    ((x) + 1)\n"
                  "#  define SPACED    0x20\n"
                  "#define LONG_ONE    1 + \\\n"
                  "                    2\n"
                  "int ignored = '#';\n"
                  "#endif\n"},
        {"sub/more.rc", "#include \"more_ids.h\"\n"
                        "IDR_ICON ICON \"pic.ico\"\n"
                        "STRINGTABLE BEGIN SPACED \"spaced\" LONG_ONE \"long\" END\n"},
        {"sub/more_ids.h", "#define IDR_ICON 128\n"},
        {"sub/pic.ico", kTinyIcon},
    };
    const Script script = Compile(files);

    ASSERT_EQ(1u, script.dialogs.size());
    // IDD_MAIN is 100, as the 999 stands inside a comment, and IDD_LOCAL adds 2.
    EXPECT_EQ(102, script.dialogs[0].id);
    ASSERT_EQ(1u, script.dialogs[0].controls.size());
    // IDC_FIRST is IDD_MAIN + 5, with the comment after it left out.
    EXPECT_EQ(105, script.dialogs[0].controls[0].id);

    ASSERT_EQ(1u, script.icons.size());
    EXPECT_EQ(128, script.icons[0].id);
    // The script names the icon "pic.ico"; the path is made relative to the folder of the script
    // that names it, not to that of main.rc.
    EXPECT_EQ("sub/pic.ico", script.icons[0].path);
    EXPECT_EQ(kTinyIcon, script.icons[0].bytes);

    ASSERT_EQ(2u, script.strings.size());
    // The names come from ids.h, which main.rc included before this script, so definitions carry
    // over into later includes.
    EXPECT_EQ(0x20, script.strings[0].id);
    // LONG_ONE goes on after a backslash at the end of its line: 1 + 2 is 3.
    EXPECT_EQ(3, script.strings[1].id);

    // Files are listed in the order they are first read, with forward slashes even where the
    // script has a backslash. The main script and the header in angle brackets are not among them.
    EXPECT_EQ((std::vector<std::string>{"ids.h", "sub/more.rc", "sub/more_ids.h", "sub/pic.ico"}), script.dependencies);
}

// Each script holds one mistake, and the whole message is compared: file, line, and what was
// expected.
TEST(ResourceCompiler, ReportsMistakesWithTheirLine)
{
    struct Case
    {
        Files files;
        const char* message;
    };
    const Case cases[] = {
        {{{"main.rc", "1 DIALOGEX 0, 0, 10, 10\nBEGIN\n    PUSHBUTTON \"Quit\" IDCANCEL, 20, 155, 39, 14\nEND\n"}},
         "main.rc:3: expected ',' instead of IDCANCEL"},
        {{{"main.rc", "1 DIALOG 0, 0 10, 10\nBEGIN\nEND\n"}}, "main.rc:1: expected ',' instead of 10"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\n    PUSHBUTTON \"Quit\", 2, 20, 155, 39\n"
                      "    LISTBOX 3, 1, 2, 3, 4\nEND\n"}},
         "main.rc:4: expected ',' instead of LISTBOX"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | WS_TYPO\nBEGIN\nEND\n"}},
         "main.rc:2: unknown name WS_TYPO"},
        {{{"main.rc", "IDD_TYPO DIALOG 0, 0, 10, 10\nBEGIN\nEND\n"}}, "main.rc:1: unknown name IDD_TYPO"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nCAPTION \"About\nBEGIN\nEND\n"}},
         "main.rc:2: expected '\"' to end the string"},
        {{{"main.rc", "STRINGTABLE\nBEGIN\n    1 \"unterminated"}}, "main.rc:3: expected '\"' to end the string"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\n    LTEXT \"a\", 1, 0, 0, 5, 5\n\n// the end\n"}},
         "main.rc:3: expected a control or END instead of the end of the file"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\n    LTEXT \"a\", 1, 0, 0, 5, 5\n2 DIALOG 0, 0, 1, 1\n"
                      "BEGIN\nEND\n"}},
         "main.rc:4: expected a control or END instead of 2"},
        {{{"main.rc", "STRINGTABLE\nBEGIN\n    1 \"a\"\n"}},
         "main.rc:3: expected a string id or END instead of the end of the file"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\n    COMBOBOX 5, 1, 2, 3, 4\nEND\n"}},
         "main.rc:3: expected a control or END instead of COMBOBOX"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nLTEXT \"a\", 1, 0, 0, 5, 5\n"}},
         "main.rc:2: expected STYLE, EXSTYLE, CAPTION, FONT or BEGIN instead of LTEXT"},
        {{{"main.rc", "\n1 MENU\nBEGIN\nEND\n"}}, "main.rc:2: expected ICON, DIALOG or DIALOGEX instead of MENU"},
        {{{"main.rc", "BEGIN\nEND\n"}}, "main.rc:1: expected a resource instead of BEGIN"},
        {{{"main.rc", "1 DIALOG 0, 0, 12a, 10\nBEGIN\nEND\n"}}, "main.rc:1: expected a number instead of 12a"},
        {{{"main.rc", "1 DIALOG 0, 0, 0x, 10\nBEGIN\nEND\n"}}, "main.rc:1: expected a number instead of 0x"},
        {{{"main.rc", "1 DIALOG 0, 0, 0x1G, 10\nBEGIN\nEND\n"}}, "main.rc:1: expected a number instead of 0x1G"},
        {{{"main.rc", "\n1 DIALOG 0, 0, 0x100000000, 1\nBEGIN\nEND\n"}},
         "main.rc:2: expected a number of at most 32 bits instead of 0x100000000"},
        {{{"main.rc", "1 DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | \nBEGIN\nEND\n"}},
         "main.rc:3: expected a number or a name instead of BEGIN"},
        {{{"main.rc", "1 DIALOG 0, 0, (10, 10\nBEGIN\nEND\n"}}, "main.rc:1: expected ')' instead of ','"},
        {{{"main.rc", "1 DIALOG NOT 1, 0, 1, 1\nBEGIN\nEND\n"}}, "main.rc:1: expected a value without NOT"},
        {{{"main.rc", "1 DIALOG 0, 0, 1, 1\nSTYLE WS_CHILD + NOT WS_VISIBLE\nBEGIN\nEND\n"}},
         "main.rc:2: expected a value without NOT around +"},
        {{{"main.rc", "1 DIALOG 0, 0, 1, 1 @\nBEGIN\nEND\n"}}, "main.rc:1: unexpected character '@'"},
        {{{"main.rc", "\n\n5 ICON \"nothere.ico\"\n"}}, "main.rc:3: cannot open nothere.ico"},
        {{{"main.rc", "5 ICON \"bad.ico\"\n"}, {"bad.ico", "GIF89a and so on"}},
         "main.rc:1: expected an icon file in bad.ico"},
        {{{"main.rc", "5 ICON\n"}}, "main.rc:1: expected the icon's file name instead of the end of the file"},
        {{{"main.rc", "5 ICON \"a.ico\"\n5 ICON \"a.ico\"\n"}, {"a.ico", kTinyIcon}}, "main.rc:2: duplicate icon id 5"},
        {{{"main.rc", "1 DIALOG 0, 0, 1, 1 BEGIN END\n\n1 DIALOGEX 0, 0, 1, 1 BEGIN END\n"}},
         "main.rc:3: duplicate dialog id 1"},
        {{{"main.rc", "STRINGTABLE BEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n"}}, "main.rc:3: duplicate string id 1"},
        {{{"main.rc", "STRINGTABLE BEGIN 1 \"a\\qb\" END\n"}},
         "main.rc:1: expected n, r, t, \\, \" or xHH after a backslash"},
        {{{"main.rc", "STRINGTABLE BEGIN 1 \"a\\x4\" END\n"}}, "main.rc:1: expected two hexadecimal digits after \\x"},
        {{{"main.rc", "STRINGTABLE BEGIN 1 \"a\\x00\" END\n"}}, "main.rc:1: expected a byte other than \\x00"},
        {{{"main.rc", "STRINGTABLE BEGIN 1 2 END\n"}}, "main.rc:1: expected a string instead of 2"},
        {{{"main.rc", "1 DIALOG 0, 0, 1, 1\n/* a comment\n\nthat does not end\n"}},
         "main.rc:2: expected */ to end the comment"},
        {{{"main.rc", "/* one\n two */ // three\r\n1 DIALOG 0, 0, 1, 1\r\nSTYLE NOPE\r\nBEGIN\r\nEND\r\n"}},
         "main.rc:4: unknown name NOPE"},
        {{{"main.rc", "#include \"missing.h\"\n"}}, "main.rc:1: cannot open missing.h"},
        {{{"main.rc", "\n#include missing.h\n"}}, "main.rc:2: expected a \"file\" after #include"},
        {{{"main.rc", "#ifdef X\n#endif\n"}}, "main.rc:1: expected include, define, undef or pragma after #"},
        {{{"main.rc", "#define\n"}}, "main.rc:1: expected a name after #define"},
        {{{"main.rc", "#define F(x) x\n"}}, "main.rc:1: expected a #define without parameters"},
        {{{"main.rc", "#define A (B + 1)\n#define B A\n1 DIALOG A, 0, 1, 1 BEGIN END\n"}},
         "main.rc:2: A refers to itself"},
        {{{"main.rc", "#define EMPTY\n\n1 DIALOG EMPTY, 0, 1, 1 BEGIN END\n"}},
         "main.rc:1: expected a number or a name instead of the end of the file"},
        {{{"main.rc", "#define TWO 1 2\n1 DIALOG TWO, 0, 1, 1 BEGIN END\n"}},
         "main.rc:1: expected the end of the value of TWO instead of 2"},
        {{{"main.rc", "#include \"ids.h\"\nIDD_X DIALOG 0, 0, 1, 1 BEGIN END\n"},
          {"ids.h", "// The ids.\n#define IDD_X (100 + NOPE)\n"}},
         "ids.h:2: unknown name NOPE"},
        {{{"main.rc", "\n#include \"sub/more.rc\"\n1 DIALOG 0, 0, 1, 1 BEGIN END\n"},
          {"sub/more.rc", "STRINGTABLE BEGIN\n  1, \"x\" 2 END\n"}},
         "sub/more.rc:2: expected a string instead of END"},
        {{{"main.rc", "#include \"sub/more.rc\"\n"}, {"sub/more.rc", "5 ICON \"gone.ico\"\n"}},
         "sub/more.rc:1: cannot open gone.ico"},
        {{{"main.rc", "#include \"main.rc\"\n"}}, "main.rc:1: expected fewer nested includes than 32"},
    };
    for (const Case& c : cases) {
        // Each row needs a "main.rc", as at() throws for a missing key.
        SCOPED_TRACE(c.files.at("main.rc"));
        EXPECT_EQ(c.message, ErrorOf(c.files));
    }
}

// True when the file can be opened for reading.
bool Exists(const std::string& path)
{
    return std::ifstream(path).good();
}

// Runs the real vordana-rc on scripts written to a folder.
TEST(ResourceCompilerProgram, ExitsAndReportsLikeACompiler)
{
    struct Case
    {
        const char* label;
        Files files; // main.rc and what it reads
        int status;
        std::string errors;                 // "@" stands for the folder
        std::vector<std::string> generated; // pieces of the output
    };
    // Success is status 0 with nothing on the error stream; a mistake in a script is status 1 with
    // its message there.
    const Case cases[] = {
        {"a good script",
         {{"main.rc", "#include \"ids.h\"\nIDI_APP ICON \"app.ico\"\nSTRINGTABLE BEGIN 7 \"seven\" END\n"},
          {"ids.h", "#define IDI_APP 128\n"},
          {"app.ico", kTinyIcon}},
         0,
         "",
         {"{.id = 7, .text = \"seven\"}", "{.id = 128, .data = kIconBytes0, .size = sizeof kIconBytes0}",
          "RegisterResources(&kResourceTable);"}},
        {"an unterminated string",
         {{"main.rc", "STRINGTABLE\nBEGIN\n    7 \"seven\nEND\n"}},
         1,
         "@/main.rc:3: expected '\"' to end the string\n",
         {}},
        {"a missing icon",
         {{"main.rc", "// The icon.\n128 ICON \"app.ico\"\n"}},
         1,
         "@/main.rc:2: cannot open app.ico\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        for (const auto& [name, content] : c.files)
            dir.Write(name, content);
        // A stale output from an earlier run must not outlive a failed one.
        const std::string output = dir.Write("out.cpp", "stale");
        // The file of dependencies starts out stale for the same reason.
        const std::string depfile = dir.Write("out.d", "stale");

        // The quotes keep a path with blanks in one piece for the shell. Messages go to a file of
        // their own, which is read back below.
        const std::string command = std::string("'") + VORDANA_RC_PATH + "' --depfile '" + depfile + "' '" +
                                    dir.PathOf("main.rc") + "' '" + output + "' 2>'" + dir.PathOf("errors.txt") + "'";
        const int status = std::system(command.c_str());
        // std::system gives a wait status, from which WEXITSTATUS can be taken only after a normal
        // exit.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(c.status, WEXITSTATUS(status));

        std::string errors = c.errors;
        // The folder gets its name at run time, so the table writes "@" for it and the real path
        // is put in here.
        for (std::size_t at = errors.find('@'); at != std::string::npos; at = errors.find('@'))
            errors.replace(at, 1, dir.Path());
        EXPECT_EQ(errors, ReadFile(dir.PathOf("errors.txt")));

        if (c.status != 0) {
            // A build tool would take an output file left behind for a good one, so after a
            // failure neither file may exist.
            EXPECT_FALSE(Exists(output));
            EXPECT_FALSE(Exists(depfile));
            continue;
        }
        const std::string generated = ReadFile(output);
        // Only these pieces are looked for, so the rest of the generated code can change without
        // touching the table.
        for (const std::string& piece : c.generated)
            EXPECT_NE(std::string::npos, generated.find(piece)) << piece;
        const std::string dependencies = ReadFile(depfile);
        // The file has the form of a make rule: the output, a colon, then the files it depends on,
        // with the main script first.
        EXPECT_EQ(0u, dependencies.find(output + ": " + dir.PathOf("main.rc"))) << dependencies;
        // Every file of the row must be named, the icon and the header included, so that a change
        // to any of them leads to a new run.
        for (const auto& [name, content] : c.files)
            EXPECT_NE(std::string::npos, dependencies.find(dir.PathOf(name))) << name;
    }
}

TEST(ResourceCompilerProgram, RefusesWrongArguments)
{
    // No argument at all, one path instead of two, the option followed by one path only, and one
    // path too many.
    const char* const arguments[] = {"", "only-one.rc", "--depfile x.d in.rc", "a.rc b.cpp c"};
    for (const char* args : arguments) {
        SCOPED_TRACE(args);
        // The arguments stand outside the quotes, so that the shell splits them at the blanks.
        const std::string command = std::string("'") + VORDANA_RC_PATH + "' " + args + " 2>/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        // Status 2 sets a wrong call apart from a mistake in a script, which gives 1. A shell that
        // cannot find the program gives 127, so a wrong path fails here too.
        EXPECT_EQ(2, WEXITSTATUS(status));
    }
}

} // namespace
