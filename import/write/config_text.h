#pragma once

#include <string>
#include <string_view>

// The text of dict.cfg: a comment line saying where the pair came from,
// then the two direction files, the two language names and the codes of
// the languages the table knows (lang1code, lang2code: the window finds
// the language's analyser by them), one "key = value" line each, escaped
// so that vordana's configuration reader gives back exactly these values.
// Throws CImportError for a value too long for one line of it.
std::string ConfigText(std::string_view comment, const std::string& lang1to2, const std::string& lang2to1,
                       const std::string& lang1, const std::string& lang2);

// |text| fit for the comment line: control characters (line breaks above
// all) become spaces, text that is not UTF-8 is read as Windows-1252, and
// it is cut to |limit| bytes at a character's end. A source's title is
// written there, and a title must not end the comment and begin a line
// of its own.
std::string CommentText(std::string_view text, std::size_t limit);
