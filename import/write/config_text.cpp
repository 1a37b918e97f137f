/*
 * Builds the text of dict.cfg in memory: the comment line, four escaped values, then the language
 * codes. Line breaks become spaces in the comment and in the values alike, so none of these can
 * begin a line of its own.
 */
#include "config_text.h"

#include "import_error.h"
#include "language_codes.h"
#include "text_encoding.h"

namespace {

// vordana's configuration reader takes a line in pieces of this many bytes
// at most; a longer one would be read as two.
const std::size_t kMaxConfigLine = 4095;
// The comment is a short remark, far from that limit.
const std::size_t kMaxComment = 1000;

// The value C#\x is written as C\#\\x.
std::string EscapeConfigValue(const std::string& value)
{
    std::string escaped;
    for (const char c : value) {
        if (c == '\\' || c == '#')
            escaped += '\\';
        escaped += c == '\n' || c == '\r' ? ' ' : c;
    }
    return escaped;
}

} // namespace

std::string CommentText(std::string_view text, std::size_t limit)
{
    std::string utf8 = IsValidUtf8(text) ? std::string(text) : Windows1252ToUtf8(text);
    // Bytes below 0x80 are never part of a longer UTF-8 sequence, so replacing them one by one
    // keeps the text valid.
    for (char& c : utf8)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    // Cut last, because conversion to UTF-8 can lengthen the text.
    utf8.resize(Utf8PrefixLength(utf8, limit));
    return utf8;
}

std::string ConfigText(std::string_view comment, const std::string& lang1to2, const std::string& lang2to1,
                       const std::string& lang1, const std::string& lang2)
{
    std::string text = "# " + CommentText(comment, kMaxComment) + "\n";
    const std::pair<const char*, const std::string*> lines[] = {
        {"lang1to2", &lang1to2}, {"lang2to1", &lang2to1}, {"lang1", &lang1}, {"lang2", &lang2}};
    for (const auto& [key, value] : lines) {
        const std::string line = std::string(key) + " = " + EscapeConfigValue(*value);
        // Measured after escaping, which can double a value's length; the line feed is not
        // counted.
        if (line.size() > kMaxConfigLine)
            throw CImportError(*value, "too long for a line of dict.cfg");
        text += line + "\n";
    }
    const std::pair<const char*, std::string> codes[] = {{"lang1code", LanguageCodeOf(lang1)},
                                                         {"lang2code", LanguageCodeOf(lang2)}};
    // A language with an empty code gets no line at all.
    for (const auto& [key, code] : codes)
        if (!code.empty())
            text += std::string(key) + " = " + code + "\n";
    return text;
}
