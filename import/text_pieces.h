#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small text helpers every stage shares.

// |text| without blanks (spaces, tabs) at either end, nor a carriage
// return at the end.
std::string_view Trim(std::string_view text);

// |text| trimmed, with runs of spaces made one.
std::string Tidy(std::string_view text);

// Sets |out| to Tidy(|text|), where |text| may be a part of |out|: in the
// common case of no runs of spaces, without a new string.
void AssignTidy(std::string& out, std::string_view text);

// The text of an errno value.
std::string ErrnoText(int error);
