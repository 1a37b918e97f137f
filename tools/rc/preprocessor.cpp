/*
 * Feeds the parser one run of tokens from a script and the scripts it includes. Open must come
 * before the first read, as it puts the first lexer on the stack whose top Read draws from. An
 * included script pushes another lexer, and its end pops back to the includer. Directives go to
 * CarryOut, which fills the define map and dependency list held by reference, so a #define counts
 * from where it stands. Headers never join the stack: Include reads them to their end at once.
 */
#include "preprocessor.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace vordana_rc {

namespace {

// Includes deeper than this are taken for a file that includes itself.
const int kMaxIncludeDepth = 32;

std::string Trim(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // The cast matters: isspace is undefined for a negative char. Blank text leaves begin equal to
    // end, so the result is empty.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

bool IsHeaderName(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    // A slash after the last dot means the dot belongs to a folder: "lib.d/common" has no
    // extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return false;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == "h" || extension == "hh" || extension == "hpp" || extension == "hxx";
}

} // namespace

const Token& TokenStream::Peek()
{
    if (!m_hasPeeked) {
        m_peeked = Read();
        m_hasPeeked = true;
    }
    return m_peeked;
}

Token TokenStream::Next()
{
    Peek();
    // Only the flag is cleared. The token stays in m_peeked, so a reference from Peek() keeps its
    // value until the next read overwrites it.
    m_hasPeeked = false;
    return m_peeked;
}

TextStream::TextStream(const Define& define) : m_lexer(define.file, define.value, Lexer::Mode::Text, define.line)
{
}

Token TextStream::Read()
{
    return m_lexer.Next();
}

ScriptStream::ScriptStream(const FileReader& reader, std::map<std::string, Define>& defines,
                           std::vector<std::string>& dependencies)
    : m_reader(reader), m_defines(defines), m_dependencies(dependencies)
{
}

void ScriptStream::Open(const std::string& path)
{
    std::string text;
    if (!m_reader(path, text))
        throw CompileError("cannot open " + path);
    m_lexers.push_back(std::make_unique<Lexer>(path, std::move(text), Lexer::Mode::Script));
}

Token ScriptStream::Read()
{
    for (;;) {
        Token token = m_lexers.back()->Next();
        // The outermost lexer is never popped, so back() stays valid and its End token is what the
        // parser sees.
        if (token.kind == TokenKind::End && m_lexers.size() > 1) {
            m_lexers.pop_back();
            continue;
        }
        if (token.kind == TokenKind::Directive) {
            CarryOut(token, false);
            continue;
        }
        return token;
    }
}

void ScriptStream::CarryOut(const Token& directive, bool inHeader)
{
    std::istringstream in(directive.text);
    std::string word;
    in >> word;
    std::string rest;
    std::getline(in, rest);
    rest = Trim(rest);

    if (word == "define") {
        AddDefine(directive, rest, inHeader);
    } else if (inHeader) {
        // Of a header only the #define lines count: the rest is C.
    } else if (word == "include") {
        Include(directive, rest);
    } else if (word == "undef") {
        // Erasing a name that was never defined does nothing, as in C.
        m_defines.erase(rest);
    } else if (word != "pragma") {
        FailAt(directive, "expected include, define, undef or pragma after #");
    }
}

void ScriptStream::AddDefine(const Token& directive, const std::string& rest, bool inHeader)
{
    std::size_t end = 0;
    while (end < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_'))
        ++end;
    const bool named = end > 0 && !std::isdigit(static_cast<unsigned char>(rest[0]));
    // A macro with parameters is C, not a value; headers may have some.
    const bool function = end < rest.size() && rest[end] == '(';
    // The parenthesis must touch the name to make a function: "F(x)" is one, while "F (1)" defines
    // F as "(1)".
    if (!named || function) {
        if (inHeader)
            return;
        FailAt(directive, function ? "expected a #define without parameters" : "expected a name after #define");
    }
    // A later #define replaces an earlier one without a message. "ID_A  12" stores "12" under
    // ID_A, and a bare name stores an empty value.
    m_defines[rest.substr(0, end)] = {Trim(rest.substr(end)), directive.file, directive.line};
}

void ScriptStream::Include(const Token& directive, const std::string& rest)
{
    if (rest.size() >= 2 && rest.front() == '<' && rest.back() == '>') {
        // <windows.h> and the like: the platform's names are built in.
        return;
    }
    // The length test keeps out a lone quote, which is both front and back and would make size() -
    // 2 wrap around.
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"')
        FailAt(directive, "expected a \"file\" after #include");
    const std::string name = rest.substr(1, rest.size() - 2);
    // The outermost script counts too, so the limit is reached with 31 included scripts open
    // inside it, and then even a header is refused.
    if (m_lexers.size() >= kMaxIncludeDepth)
        FailAt(directive, "expected fewer nested includes than " + std::to_string(kMaxIncludeDepth));

    // Resolved against the file holding the directive, so a nested include starts from its own
    // folder, not the first script's.
    const std::string path = ResolvePath(directive.file, name);
    std::string text;
    if (!m_reader(path, text))
        FailAt(directive, "cannot open " + name);
    AddDependency(m_dependencies, path);

    if (IsHeaderName(path)) {
        Lexer header(path, std::move(text), Lexer::Mode::Header);
        // Every define is in the map before the next script token is read. A header's own #include
        // lines are ignored by CarryOut.
        for (Token token = header.Next(); token.kind != TokenKind::End; token = header.Next())
            CarryOut(token, true);
    } else {
        m_lexers.push_back(std::make_unique<Lexer>(path, std::move(text), Lexer::Mode::Script));
    }
}

// Scripts written on the original platform spell paths with backslashes.
std::string ResolvePath(const std::string& includingFile, std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!name.empty() && name[0] == '/')
        return name;
    const std::size_t slash = includingFile.rfind('/');
    if (slash == std::string::npos)
        return name;
    // "res/app.rc" with "icons\a.ico" gives "res/icons/a.ico". Any ".." is kept as written.
    return includingFile.substr(0, slash + 1) + name;
}

void AddDependency(std::vector<std::string>& dependencies, const std::string& path)
{
    // Paths are compared as spelled, so "a/../b.h" and "b.h" count as two.
    if (std::find(dependencies.begin(), dependencies.end(), path) == dependencies.end())
        dependencies.push_back(path);
}

} // namespace vordana_rc
