#pragma once

// Splits one file's text into the tokens of a resource script.

#include <cstdint>
#include <string>

namespace vordana_rc {

enum class TokenKind
{
    End,       // the end of the text
    Name,      // keywords too: the parser tells them apart
    Number,
    String,    // text holds the bytes with the escapes resolved
    Punct,     // one of , | + - ( ) { }
    Directive, // a '#' line; text holds what follows the '#', comments removed
};

struct Token
{
    TokenKind kind = TokenKind::End;
    std::string text;             // for Number, the number as written
    std::uint32_t number = 0;
    std::string file;
    int line = 0;
};

class Lexer
{
public:
    enum class Mode
    {
        Script, // a resource script: every token, '#' lines as directives
        Header, // a C header: only its '#' lines, everything else skipped
        Text,   // the value of a #define: tokens, no directives
    };

    Lexer(std::string file, std::string text, Mode mode, int firstLine = 1);

    // The next token. At the end it returns End, on the line of the last
    // token, so that "expected ... instead of the end of the file" points
    // where the text stopped. Throws CompileError on a malformed token.
    Token Next();

private:
    void SkipBlanksAndComments();
    void SkipBlockComment();
    void SkipHeaderText();
    Token Make(TokenKind kind, int line, std::string text = {}) const;
    Token ReadDirective();
    Token ReadName();
    Token ReadNumber();
    Token ReadString();
    [[noreturn]] void Fail(int line, const std::string& message) const;

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek(std::size_t ahead = 0) const
    {
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0';
    }

    std::string m_file;
    std::string m_text;
    Mode m_mode;
    std::size_t m_pos = 0;
    int m_line;
    int m_lastTokenLine;
    bool m_atLineStart = true;
};

// Describes a token for a message: "IDOK", "','", "the end of the file".
std::string Describe(const Token& token);

// Throws the CompileError "<file>:<line>: <message>", the form of every
// mistake found in a script.
[[noreturn]] void FailAt(const std::string& file, int line, const std::string& message);
[[noreturn]] void FailAt(const Token& at, const std::string& message);

} // namespace vordana_rc
