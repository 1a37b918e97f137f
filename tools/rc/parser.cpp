// The parser: resource statements and expressions, read from the token
// streams of the preprocessor.

#include "rc_compiler.h"

#include "control_classes.h"
#include "lexer.h"
#include "preprocessor.h"
#include "win_styles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string_view>

namespace vordana_rc {

namespace {

// Keywords are read in any letter case, as the original compiler reads them.
bool IsKeyword(const Token& token, std::string_view keyword)
{
    // |keyword| must be passed in capitals, since only the token's letters are raised: ltext
    // matches LTEXT. The size is compared first, so std::equal does not read past the token.
    return token.kind == TokenKind::Name && token.text.size() == keyword.size() &&
           std::equal(keyword.begin(), keyword.end(), token.text.begin(), [](char k, char t) {
               return k == std::toupper(static_cast<unsigned char>(t));
           });
}

bool IsPunct(const Token& token, char c)
{
    return token.kind == TokenKind::Punct && token.text.size() == 1 && token.text[0] == c;
}

bool IsBegin(const Token& token)
{
    // The two forms mix freely, as the parser does not remember which one opened a block: BEGIN
    // may be closed by '}'.
    return IsKeyword(token, "BEGIN") || IsPunct(token, '{');
}

bool IsEnd(const Token& token)
{
    return IsKeyword(token, "END") || IsPunct(token, '}');
}

// The memory options of 16-bit scripts, still written by habit; they mean
// nothing here.
bool IsMemoryOption(const Token& token)
{
    static const char* const kOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED",  "PURE",     "IMPURE",
                                           "PRELOAD",     "LOADONCALL", "SHARED", "NONSHARED"};
    return std::any_of(std::begin(kOptions), std::end(kOptions),
                       [&](const char* option) { return IsKeyword(token, option); });
}

// A value of an expression, kept as what it does to a style: clear the bits
// of |clear|, then set those of |set|. "NOT WS_TABSTOP" clears a default
// style bit that way; a plain number clears nothing.
struct Value
{
    std::uint32_t set = 0;
    std::uint32_t clear = 0;

    // Clearing comes first, so a bit in both masks ends up set. With base 0x50010000 and clear
    // 0x00010000 the result is 0x50000000.
    std::uint32_t AppliedTo(std::uint32_t base) const { return (base & ~clear) | set; }
};

// What a shorthand control statement stands for.
struct Shorthand
{
    const char* keyword;
    ControlKind kind;
    std::uint32_t style;
    bool hasText;
};

// IsReserved reads this table too, so a keyword added here can no longer serve as the name of a
// value in scripts.
const Shorthand kShorthands[] = {
    {"LTEXT", ControlKind::kStatic, SS_LEFT | WS_GROUP, true},
    {"RTEXT", ControlKind::kStatic, SS_RIGHT | WS_GROUP, true},
    {"CTEXT", ControlKind::kStatic, SS_CENTER | WS_GROUP, true},
    {"PUSHBUTTON", ControlKind::kButton, BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", ControlKind::kButton, BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", ControlKind::kButton, BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", ControlKind::kButton, BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"RADIOBUTTON", ControlKind::kButton, BS_RADIOBUTTON | WS_TABSTOP, true},
    {"AUTORADIOBUTTON", ControlKind::kButton, BS_AUTORADIOBUTTON | WS_TABSTOP, true},
    {"GROUPBOX", ControlKind::kButton, BS_GROUPBOX, true},
    {"EDITTEXT", ControlKind::kEdit, ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"LISTBOX", ControlKind::kListBox, LBS_NOTIFY | WS_BORDER, false},
};

// The starting style of every control; CONTROL and the shorthands let the script take bits out of
// it with NOT, as in NOT WS_VISIBLE.
const std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// The words that start a statement or a block. Read as values they would
// only give "unknown name BEGIN" where the real mistake is a missing value.
bool IsReserved(const Token& token)
{
    static const char* const kWords[] = {"BEGIN",   "END",       "STYLE",   "EXSTYLE",     "CAPTION",
                                         "FONT",    "LANGUAGE",  "DIALOG",  "DIALOGEX",    "ICON",
                                         "CONTROL", "STRINGTABLE"};
    return std::any_of(std::begin(kWords), std::end(kWords), [&](const char* word) { return IsKeyword(token, word); }) ||
           std::any_of(std::begin(kShorthands), std::end(kShorthands),
                       [&](const Shorthand& s) { return IsKeyword(token, s.keyword); });
}

// True when |token| can start a number, as an id does.
bool StartsValue(const Token& token)
{
    // A name passes without being looked up, and so does NOT; ParseNumber reports an unknown name
    // or a value that clears bits.
    return (token.kind == TokenKind::Number || token.kind == TokenKind::Name || IsPunct(token, '(') ||
            IsPunct(token, '-')) &&
           !IsReserved(token);
}

// Fails at |at| when one of |resources| already has |id|; |kind| names them.
template <typename Resource>
void RequireNewId(const std::vector<Resource>& resources, int id, const Token& at, const char* kind)
{
    // Ids are compared as numbers, so two names defined with the same value clash too.
    if (std::any_of(resources.begin(), resources.end(), [id](const Resource& r) { return r.id == id; }))
        FailAt(at, std::string("duplicate ") + kind + " id " + std::to_string(id));
}

// Reads a script by recursive descent: Parse loops over ParseResource, which picks the method for
// a resource by its keyword, and finished resources are appended to m_script. Decisions are made
// on one token of lookahead, and a method leaves the token after its construct unread. All reading
// goes through m_in, which Expand points at a #define's value for a while. A mistake throws
// CompileError and leaves the members as they stand, and a successful Parse moves m_script out, so
// an object serves for one Parse.
class Parser
{
public:
    explicit Parser(const FileReader& reader) : m_reader(reader) {}

    Script Parse(const std::string& path)
    {
        ScriptStream stream(m_reader, m_defines, m_script.dependencies);
        stream.Open(path);
        m_in = &stream;
        while (Peek().kind != TokenKind::End)
            ParseResource();
        m_in = nullptr;
        return std::move(m_script);
    }

private:
    const Token& Peek() { return m_in->Peek(); }
    Token Next() { return m_in->Next(); }

    [[noreturn]] void Expected(const std::string& what)
    {
        FailAt(Peek(), "expected " + what + " instead of " + Describe(Peek()));
    }

    void ExpectComma()
    {
        if (!IsPunct(Peek(), ','))
            Expected("','");
        Next();
    }

    bool SkipComma()
    {
        if (!IsPunct(Peek(), ','))
            return false;
        Next();
        return true;
    }

    std::string ExpectString()
    {
        if (Peek().kind != TokenKind::String)
            Expected("a string");
        return Next().text;
    }

    void SkipMemoryOptions()
    {
        while (IsMemoryOption(Peek()))
            Next();
    }

    // --- Expressions: '|' binds loosest, then '+' and '-', then unary '-'
    // and NOT.

    Value ParseOr()
    {
        Value value = ParseSum();
        // Later operands win. In 1 | NOT 1 the right side clears bit 1, giving set 0 and clear 1;
        // in NOT 1 | 1 the bit is set again, and AppliedTo leaves it on.
        while (IsPunct(Peek(), '|')) {
            Next();
            const Value right = ParseSum();
            value.set = (value.set & ~right.clear) | right.set;
            value.clear |= right.clear;
        }
        return value;
    }

    Value ParseSum()
    {
        Value value = ParseUnary();
        while (IsPunct(Peek(), '+') || IsPunct(Peek(), '-')) {
            const Token op = Next();
            const Value right = ParseUnary();
            // Adding masks of bits to clear has no meaning, so both sides must be plain. Sums run
            // from left to right, 10 - 3 - 2 being 5, and wrap at 32 bits.
            RequirePlain(value, op);
            RequirePlain(right, op);
            value.set = op.text == "+" ? value.set + right.set : value.set - right.set;
        }
        return value;
    }

    Value ParseUnary()
    {
        if (IsPunct(Peek(), '-')) {
            const Token op = Next();
            Value value = ParseUnary();
            RequirePlain(value, op);
            // Wraps in 32 bits: -1 becomes 0xFFFFFFFF, which ParseNumber turns back into -1.
            value.set = 0u - value.set;
            return value;
        }
        if (IsKeyword(Peek(), "NOT")) {
            const Token op = Next();
            const Value operand = ParseUnary();
            RequirePlain(operand, op);
            // NOT takes a single unary operand, so NOT 1 | 2 clears 1 and sets 2, while NOT (1 |
            // 2) clears both. A second NOT is refused by the check above.
            return Value{0, operand.set};
        }
        return ParsePrimary();
    }

    Value ParsePrimary()
    {
        const Token& token = Peek();
        if (token.kind == TokenKind::Number)
            return Value{Next().number, 0};
        if (IsPunct(token, '(')) {
            Next();
            const Value value = ParseOr();
            if (!IsPunct(Peek(), ')'))
                Expected("')'");
            Next();
            return value;
        }
        if (token.kind == TokenKind::Name && !IsReserved(token))
            return LookUp(Next());
        Expected("a number or a name");
    }

    static void RequirePlain(const Value& value, const Token& op)
    {
        if (value.clear != 0)
            FailAt(op, "expected a value without NOT around " + op.text);
    }

    Value LookUp(const Token& name)
    {
        // Inside LANGUAGE names count as zero and are not looked up, so unknown ones cause no
        // error.
        if (m_skipNames)
            return {};
        // The script's own defines come first and so can replace a platform constant of the same
        // name.
        const auto define = m_defines.find(name.text);
        if (define != m_defines.end())
            return Expand(name, define->second);
        std::int64_t constant = 0;
        if (LookUpPlatformConstant(name.text, constant))
            return Value{static_cast<std::uint32_t>(constant), 0};
        FailAt(name, "unknown name " + name.text);
    }

    // A #define's value is read where it is used, so a header may hold
    // defines that are not numbers as long as the script does not use them.
    // Its mistakes are reported at the #define.
    Value Expand(const Token& name, const Define& define)
    {
        // Holds the names being expanded right now. With A defined as B and B as A, the second
        // visit to A fails here, where the recursion would otherwise not end.
        if (!m_expanding.insert(name.text).second)
            FailAt(name, name.text + " refers to itself");
        TextStream stream(define);
        TokenStream* const outer = m_in;
        // From here Peek and Next read the define's value. It is evaluated as a whole: with A
        // defined as 1 + 2, 5 - A gives 2, not the 6 that pasting the text would give.
        m_in = &stream;
        const Value value = ParseOr();
        if (Peek().kind != TokenKind::End)
            Expected("the end of the value of " + name.text);
        // The outer stream must be back before |stream| is destroyed at the end of this method.
        // After an error neither this nor the erase runs; the exception ends the whole parse.
        m_in = outer;
        // Erased so that the same name can be used again later, as in A | A.
        m_expanding.erase(name.text);
        return value;
    }

    // A number: an id, a coordinate, a size.
    int ParseNumber()
    {
        const Token start = Peek();
        const Value value = ParseOr();
        if (value.clear != 0)
            FailAt(start, "expected a value without NOT");
        return static_cast<int>(static_cast<std::int32_t>(value.set));
    }

    // A style: |base| with the expression's bits set and, after NOT,
    // cleared.
    std::uint32_t ParseStyle(std::uint32_t base) { return ParseOr().AppliedTo(base); }

    // LANGUAGE's arguments name values of headers this program has no use for.
    void SkipLanguage()
    {
        m_skipNames = true;
        ParseOr();
        ExpectComma();
        ParseOr();
        m_skipNames = false;
    }

    // --- Resources.

    void ParseResource()
    {
        // LANGUAGE and STRINGTABLE have no id in front, so they are handled before one is read.
        if (IsKeyword(Peek(), "LANGUAGE")) {
            Next();
            SkipLanguage();
            return;
        }
        if (IsKeyword(Peek(), "STRINGTABLE")) {
            Next();
            ParseStringTable();
            return;
        }
        if (!StartsValue(Peek()))
            Expected("a resource");
        // Kept for RequireNewId, which reports a duplicate at the id and not at the keyword after
        // it.
        const Token idToken = Peek();
        const int id = ParseNumber();
        if (IsKeyword(Peek(), "ICON")) {
            Next();
            ParseIcon(idToken, id);
        } else if (IsKeyword(Peek(), "DIALOG") || IsKeyword(Peek(), "DIALOGEX")) {
            const bool extended = IsKeyword(Next(), "DIALOGEX");
            ParseDialog(idToken, id, extended);
        } else {
            Expected("ICON, DIALOG or DIALOGEX");
        }
    }

    void ParseIcon(const Token& idToken, int id)
    {
        SkipMemoryOptions();
        if (Peek().kind != TokenKind::String)
            Expected("the icon's file name");
        const Token name = Next();
        // Ids need to be new only among resources of the same kind: an icon and a dialog may share
        // a number.
        RequireNewId(m_script.icons, id, idToken, "icon");

        Icon icon;
        icon.id = id;
        icon.path = ResolvePath(name.file, name.text);
        if (!m_reader(icon.path, icon.bytes))
            FailAt(name, "cannot open " + name.text);
        // An icon file starts with a zero, the type 1 and how many images it
        // has, each with a 16-byte entry.
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(icon.bytes[i]); };
        const std::size_t bytes = icon.bytes.size();
        // The size is tested first, so byte() never reads past the end of a short file. The count
        // is two bytes, low one first: 2 and 0 mean two images and at least 6 + 16 * 2 = 38 bytes.
        if (bytes < 6 || byte(0) != 0 || byte(1) != 0 || byte(2) != 1 || byte(3) != 0 ||
            (byte(4) == 0 && byte(5) == 0) || bytes < 6 + 16u * (byte(4) + 256u * byte(5)))
            FailAt(name, "expected an icon file in " + name.text);
        // Recorded after the icon was read and checked; main.cpp lists these files in the depfile,
        // so that make can see when the icon changes.
        AddDependency(m_script.dependencies, icon.path);
        m_script.icons.push_back(std::move(icon));
    }

    void ParseStringTable()
    {
        SkipMemoryOptions();
        while (IsKeyword(Peek(), "LANGUAGE")) {
            Next();
            SkipLanguage();
        }
        if (!IsBegin(Peek()))
            Expected("BEGIN");
        Next();
        while (!IsEnd(Peek())) {
            // The end of the file fails this test too, so a missing END is an error and not an
            // endless loop.
            if (!StartsValue(Peek()))
                Expected("a string id or END");
            const Token idToken = Peek();
            StringEntry entry;
            entry.id = ParseNumber();
            SkipComma();
            entry.text = ExpectString();
            // m_script.strings gathers the entries of all string tables, so an id must be new
            // across the whole script.
            RequireNewId(m_script.strings, entry.id, idToken, "string");
            m_script.strings.push_back(std::move(entry));
        }
        Next();
    }

    void ParseDialog(const Token& idToken, int id, bool extended)
    {
        RequireNewId(m_script.dialogs, id, idToken, "dialog");

        Dialog dialog;
        dialog.id = id;
        dialog.extended = extended;
        SkipMemoryOptions();
        ParseRectangle(dialog);
        if (extended && SkipComma())
            ParseNumber(); // the help id, which nothing here asks for

        // The clauses may come in any order and STYLE assigns the whole style, so the bits that
        // CAPTION and FONT bring are added after the loop; added at once, a later STYLE would wipe
        // them out.
        bool hasStyle = false;
        bool hasCaption = false;
        bool hasFont = false;
        while (!IsBegin(Peek())) {
            if (IsKeyword(Peek(), "STYLE")) {
                Next();
                dialog.style = ParseStyle(0);
                hasStyle = true;
            } else if (IsKeyword(Peek(), "EXSTYLE")) {
                Next();
                dialog.exStyle = ParseStyle(0);
            } else if (IsKeyword(Peek(), "CAPTION")) {
                Next();
                dialog.caption = ExpectString();
                hasCaption = true;
            } else if (IsKeyword(Peek(), "FONT")) {
                Next();
                dialog.fontPointSize = ParseNumber();
                ExpectComma();
                dialog.fontName = ExpectString();
                hasFont = true;
                // Weight, italic and character set: the layer picks its own.
                for (int i = 0; extended && i < 3 && SkipComma(); ++i)
                    ParseNumber();
            } else if (IsKeyword(Peek(), "LANGUAGE")) {
                Next();
                SkipLanguage();
            } else {
                Expected("STYLE, EXSTYLE, CAPTION, FONT or BEGIN");
            }
        }
        Next();

        // As on the original platform: a dialog without STYLE is a popup with
        // a border and a system menu, a caption brings its bar, and a font
        // is used only with DS_SETFONT.
        if (!hasStyle)
            dialog.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        if (hasCaption)
            dialog.style |= WS_CAPTION;
        if (hasFont)
            dialog.style |= DS_SETFONT;

        while (!IsEnd(Peek()))
            dialog.controls.push_back(ParseControl());
        Next();
        m_script.dialogs.push_back(std::move(dialog));
    }

    // A control's text: a string, or the id of an icon, which the layer
    // finds by the "#<id>" form.
    std::string ParseControlText()
    {
        if (Peek().kind == TokenKind::String)
            return Next().text;
        // The id is written out as its number, so a name defined as 101 gives "#101".
        return "#" + std::to_string(ParseNumber());
    }

    // "x, y, cx, cy" of a dialog or a control.
    template <typename Resource>
    void ParseRectangle(Resource& resource)
    {
        resource.x = ParseNumber();
        ExpectComma();
        resource.y = ParseNumber();
        ExpectComma();
        resource.cx = ParseNumber();
        ExpectComma();
        resource.cy = ParseNumber();
    }

    Control ParseControl()
    {
        if (Peek().kind != TokenKind::Name)
            Expected("a control or END");
        const Token keyword = Next();
        Control control;

        if (IsKeyword(keyword, "CONTROL")) {
            control.text = ParseControlText();
            ExpectComma();
            control.id = ParseNumber();
            ExpectComma();
            control.className = ParseClassName();
            ExpectComma();
            // In CONTROL the style is required and stands before the rectangle; in the shorthands
            // it is optional and follows it.
            control.style = ParseStyle(kChild);
            ExpectComma();
            ParseRectangle(control);
            if (SkipComma())
                control.exStyle = ParseStyle(0);
            return control;
        }

        if (IsKeyword(keyword, "ICON")) {
            control.className = ControlClassName(ControlKind::kStatic);
            control.text = ParseControlText();
            ExpectComma();
            control.id = ParseNumber();
            ExpectComma();
            control.x = ParseNumber();
            ExpectComma();
            control.y = ParseNumber();
            control.style = kChild | SS_ICON;
            // Without a size the layer sizes the control to the icon.
            if (SkipComma()) {
                // Style and extended style can follow only once a size is given, because a comma
                // after y is taken to start the size.
                control.cx = ParseNumber();
                ExpectComma();
                control.cy = ParseNumber();
                if (SkipComma())
                    control.style = ParseStyle(control.style);
                if (SkipComma())
                    control.exStyle = ParseStyle(0);
            }
            return control;
        }

        const auto shorthand = std::find_if(std::begin(kShorthands), std::end(kShorthands),
                                            [&](const Shorthand& s) { return IsKeyword(keyword, s.keyword); });
        if (shorthand == std::end(kShorthands))
            FailAt(keyword, "expected a control or END instead of " + Describe(keyword));
        control.className = ControlClassName(shorthand->kind);
        control.style = kChild | shorthand->style;
        if (shorthand->hasText) {
            control.text = ParseControlText();
            ExpectComma();
        }
        control.id = ParseNumber();
        ExpectComma();
        ParseRectangle(control);
        if (SkipComma())
            control.style = ParseStyle(control.style);
        if (SkipComma())
            control.exStyle = ParseStyle(0);
        return control;
    }

    std::string ParseClassName()
    {
        // A quoted class is stored as written, without a lookup; a bare name has to be a
        // predefined class of the table.
        if (Peek().kind == TokenKind::String)
            return Next().text;
        const ControlClass* known = Peek().kind == TokenKind::Name ? FindControlClass(Peek().text) : nullptr;
        if (!known || !known->predefined)
            Expected("a class name");
        Next();
        return std::string(known->name);
    }

    // Held by reference, so the reader has to outlive the Parser, as it does in ParseScript.
    const FileReader& m_reader;
    // Points to a stream on the stack of Parse or Expand; null before Parse and after it returns.
    TokenStream* m_in = nullptr;
    std::map<std::string, Define> m_defines;
    std::set<std::string> m_expanding;
    bool m_skipNames = false;
    Script m_script;
};

} // namespace

FileReader DiskFileReader()
{
    return [](const std::string& path, std::string& contents) {
        std::error_code error;
        // Opening a directory can succeed on some systems, so it is ruled out first. With an error
        // code the check does not throw; a missing file gives false here and then fails to open.
        if (std::filesystem::is_directory(path, error))
            return false;
        // Binary mode keeps the bytes unchanged, which the icon files read through this need.
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !in.bad();
    };
}

Script ParseScript(const std::string& path, const FileReader& reader)
{
    // Each call gets a fresh Parser, so no defines or resources carry over from an earlier script.
    return Parser(reader).Parse(path);
}

} // namespace vordana_rc
