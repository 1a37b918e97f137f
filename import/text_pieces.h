#pragma once

#include <string>
#include <string_view>

// Small text helpers the readers share.

// |text| without blanks (spaces, tabs) at either end, nor a carriage
// return at the end.
std::string_view Trim(std::string_view text);

// |text| trimmed, with runs of spaces made one.
std::string Tidy(std::string_view text);

bool EndsWith(std::string_view text, std::string_view suffix);

// The text of the current errno.
std::string ErrnoText();
