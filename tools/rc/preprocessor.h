#pragma once

// The preprocessor of the resource compiler: the token streams the parser
// reads from. A script's stream carries out #include, #define, #undef and
// #pragma lines itself, so that no directive reaches the parser; of an
// included C header only the #define lines count. A #define's value is kept
// as text, read as a stream of its own where a name refers to it.

#include "lexer.h"
#include "rc_compiler.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vordana_rc {

// A #define: its value as written, and where, for the messages about it.
struct Define
{
    std::string value;
    std::string file;
    int line = 0;
};

// Tokens with one of look-ahead.
class TokenStream
{
public:
    virtual ~TokenStream() = default;

    const Token& Peek();
    Token Next();

protected:
    virtual Token Read() = 0;

private:
    Token m_peeked;
    bool m_hasPeeked = false;
};

// The tokens of a #define's value.
class TextStream : public TokenStream
{
public:
    explicit TextStream(const Define& define);

protected:
    Token Read() override;

private:
    Lexer m_lexer;
};

// The tokens of the script and of the scripts it includes. |defines| and
// |dependencies| (each file read besides the script, once) are filled as
// the directives are met.
class ScriptStream : public TokenStream
{
public:
    ScriptStream(const FileReader& reader, std::map<std::string, Define>& defines,
                 std::vector<std::string>& dependencies);

    // Starts with the script at |path|. Throws CompileError when it cannot
    // be read.
    void Open(const std::string& path);

protected:
    Token Read() override;

private:
    void CarryOut(const Token& directive, bool inHeader);
    void AddDefine(const Token& directive, const std::string& rest, bool inHeader);
    void Include(const Token& directive, const std::string& rest);

    const FileReader& m_reader;
    std::map<std::string, Define>& m_defines;
    std::vector<std::string>& m_dependencies;
    std::vector<std::unique_ptr<Lexer>> m_lexers;
};

// |name| as a file named in |includingFile| finds it: relative names from
// that file's folder, backslashes read as slashes.
std::string ResolvePath(const std::string& includingFile, std::string name);

// Adds |path| to |dependencies| unless it is there already.
void AddDependency(std::vector<std::string>& dependencies, const std::string& path);

} // namespace vordana_rc
