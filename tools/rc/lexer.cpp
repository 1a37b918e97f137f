/*
 * Cuts the text of one file into tokens, one for each call of Next, by moving m_pos forward over
 * it. Next first steps over blanks and comments, then lets the first character decide which reader
 * takes over: string, name, number, punctuation mark or, at the start of a line, a whole
 * directive. In Header mode it keeps stepping over text until it meets a directive or the end.
 * m_line is counted up as newlines are passed and stamped on the tokens, so that later stages can
 * say where a mistake is. A malformed token throws CompileError through FailAt, and no partial
 * token is returned.
 */
#include "lexer.h"

#include "rc_compiler.h"

#include <cctype>
#include <cstring>

namespace vordana_rc {

namespace {

// The cast keeps bytes above 127, as UTF-8 text has them, from reaching isalpha as negative
// values, for which it is undefined.
bool IsNameStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

// False for the '\0' that Peek gives past the end, so loops over name characters need no check for
// the end.
bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Lexer::Lexer(std::string file, std::string text, Mode mode, int firstLine)
    : m_file(std::move(file)), m_text(std::move(text)), m_mode(mode), m_line(firstLine),
      m_lastTokenLine(firstLine)
{
}

void Lexer::Fail(int line, const std::string& message) const
{
    FailAt(m_file, line, message);
}

Token Lexer::Make(TokenKind kind, int line, std::string text) const
{
    Token token;
    token.kind = kind;
    token.text = std::move(text);
    token.file = m_file;
    token.line = line;
    return token;
}

void Lexer::SkipBlockComment()
{
    const int startLine = m_line;
    m_pos += 2;
    while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) {
        if (Peek() == '\n')
            ++m_line;
        ++m_pos;
    }
    if (AtEnd())
        Fail(startLine, "expected */ to end the comment");
    m_pos += 2;
}

void Lexer::SkipBlanksAndComments()
{
    while (!AtEnd()) {
        const char c = Peek();
        if (c == '\n') {
            ++m_line;
            ++m_pos;
            // Blanks and comments leave this flag alone, so a '#' after an indent or a comment at
            // the start of a line still begins a directive.
            m_atLineStart = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++m_pos;
        } else if (c == '/' && Peek(1) == '/') {
            while (!AtEnd() && Peek() != '\n')
                ++m_pos;
        } else if (c == '/' && Peek(1) == '*') {
            SkipBlockComment();
        } else {
            return;
        }
    }
}

// A header is C or C++: its strings and character literals are stepped over
// only so that a quoted "//" or "/*" does not start a comment.
void Lexer::SkipHeaderText()
{
    const char c = Peek();
    ++m_pos;
    if (c != '"' && c != '\'')
        return;
    // The newline ends an unclosed literal, so a stray apostrophe, as in 1'000, hides at most the
    // rest of its line.
    while (!AtEnd() && Peek() != c && Peek() != '\n') {
        if (Peek() == '\\' && Peek(1) != '\n')
            ++m_pos;
        ++m_pos;
    }
    if (Peek() == c)
        ++m_pos;
}

Token Lexer::Next()
{
    for (;;) {
        SkipBlanksAndComments();
        if (AtEnd())
            return Make(TokenKind::End, m_lastTokenLine);
        // In Script mode after another token, or in Text mode, a '#' is left to the checks below,
        // which reject it as unexpected.
        if (Peek() == '#' && m_atLineStart && m_mode != Mode::Text) {
            Token directive = ReadDirective();
            m_lastTokenLine = directive.line;
            return directive;
        }
        // Each pass consumes at least one character, so the loop ends at the next directive or at
        // the end of the text.
        if (m_mode == Mode::Header) {
            m_atLineStart = false;
            SkipHeaderText();
            continue;
        }
        break;
    }

    m_atLineStart = false;
    const char c = Peek();
    Token token;
    if (c == '"' || ((c == 'L' || c == 'l') && Peek(1) == '"')) {
        // L"..." is the wide form of a string; the program's text is UTF-8
        // either way.
        if (c != '"')
            ++m_pos;
        token = ReadString();
    } else if (IsNameStart(c)) {
        token = ReadName();
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
        token = ReadNumber();
    } else if (std::strchr(",|+-(){}", c)) {
        ++m_pos;
        token = Make(TokenKind::Punct, m_line, std::string(1, c));
    } else {
        Fail(m_line, std::string("unexpected character '") + c + "'");
    }
    m_lastTokenLine = token.line;
    return token;
}

Token Lexer::ReadDirective()
{
    // Kept because continued lines and block comments move m_line on while the directive is read.
    const int line = m_line;
    ++m_pos; // '#'
    std::string text;
    while (!AtEnd() && Peek() != '\n') {
        const char c = Peek();
        if (c == '\\' && (Peek(1) == '\n' || (Peek(1) == '\r' && Peek(2) == '\n'))) {
            // A backslash at the end of the line continues the directive.
            m_pos += Peek(1) == '\r' ? 3 : 2;
            ++m_line;
            text += ' ';
        } else if (c == '/' && Peek(1) == '/') {
            while (!AtEnd() && Peek() != '\n')
                ++m_pos;
        } else if (c == '/' && Peek(1) == '*') {
            SkipBlockComment();
            text += ' ';
        } else if (c == '"') {
            // Copied as written: the directive's reader decides what it means.
            text += c;
            ++m_pos;
            while (!AtEnd() && Peek() != '"' && Peek() != '\n') {
                if (Peek() == '\\' && Peek(1) != '\n')
                    text += m_text[m_pos++];
                text += m_text[m_pos++];
            }
            if (Peek() == '"')
                text += m_text[m_pos++];
        } else {
            text += c;
            ++m_pos;
        }
    }
    // This also drops the '\r' that a CRLF line end leaves before the newline.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return Make(TokenKind::Directive, line, std::move(text));
}

Token Lexer::ReadName()
{
    const std::size_t start = m_pos;
    while (IsNameChar(Peek()))
        ++m_pos;
    return Make(TokenKind::Name, m_line, m_text.substr(start, m_pos - start));
}

Token Lexer::ReadNumber()
{
    // The whole run of letters and digits is taken first, so 12ab is one malformed number and not
    // 12 followed by a name.
    const std::size_t start = m_pos;
    while (IsNameChar(Peek()))
        ++m_pos;
    Token token = Make(TokenKind::Number, m_line, m_text.substr(start, m_pos - start));
    const std::string& text = token.text;

    std::size_t i = 0;
    // A leading zero does not mean octal: 010 is ten.
    unsigned base = 10;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    }
    const std::size_t digitsStart = i;
    // 64 bits leave room to see an overflow: before each step the value is at most 0xFFFFFFFF, and
    // times 16 plus 15 still fits.
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0 || static_cast<unsigned>(digit) >= base)
            break;
        value = value * base + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFu)
            Fail(token.line, "expected a number of at most 32 bits instead of " + text);
    }
    // Rejects a bare 0x, where the loop above finds no digit.
    const bool hasDigits = i > digitsStart;
    // The C suffixes U and L say nothing here: every value has 32 bits.
    while (i < text.size() && std::strchr("uUlL", text[i]))
        ++i;
    if (!hasDigits || i != text.size())
        Fail(token.line, "expected a number instead of " + text);
    token.number = static_cast<std::uint32_t>(value);
    return token;
}

Token Lexer::ReadString()
{
    const int line = m_line;
    ++m_pos; // the opening quote
    std::string bytes;
    for (;;) {
        if (AtEnd() || Peek() == '\n')
            Fail(line, "expected '\"' to end the string");
        const char c = m_text[m_pos++];
        if (c == '"') {
            if (Peek() != '"')
                break;
            bytes += '"'; // "" stands for one quote
            ++m_pos;
        } else if (c == '\\') {
            // At the end of the text this is '\0', which ends in the default case and fails.
            const char e = Peek();
            ++m_pos;
            switch (e) {
            case 'n': bytes += '\n'; break;
            case 'r': bytes += '\r'; break;
            case 't': bytes += '\t'; break;
            case '\\': bytes += '\\'; break;
            case '"': bytes += '"'; break;
            case 'x': {
                // Exactly two digits belong to the escape: \x41B gives 4 * 16 + 1 = 65, the letter
                // A, and then a plain B.
                const int high = HexDigit(Peek());
                const int low = HexDigit(Peek(1));
                if (high < 0 || low < 0)
                    Fail(m_line, "expected two hexadecimal digits after \\x");
                // The tables hold C strings, which a zero byte would cut short.
                if (high == 0 && low == 0)
                    Fail(m_line, "expected a byte other than \\x00");
                bytes += static_cast<char>(high * 16 + low);
                m_pos += 2;
                break;
            }
            default:
                Fail(m_line, "expected n, r, t, \\, \" or xHH after a backslash");
            }
        } else {
            bytes += c;
        }
    }
    return Make(TokenKind::String, line, std::move(bytes));
}

std::string Describe(const Token& token)
{
    switch (token.kind) {
    case TokenKind::End:
        return "the end of the file";
    case TokenKind::Name:
    case TokenKind::Number:
        return token.text;
    case TokenKind::String:
        return "a string";
    case TokenKind::Punct:
        return "'" + token.text + "'";
    case TokenKind::Directive:
        return "#" + token.text;
    }
    return "?";
}

void FailAt(const std::string& file, int line, const std::string& message)
{
    throw CompileError(file + ":" + std::to_string(line) + ": " + message);
}

void FailAt(const Token& at, const std::string& message)
{
    FailAt(at.file, at.line, message);
}

} // namespace vordana_rc
