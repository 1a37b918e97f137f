#pragma once

// How long an 8-bit text is as a person sees it.

#include <string_view>

// The characters |text| shows as: its code points when it is valid UTF-8,
// else its bytes, each a Windows-1252 character (see text_codec.h).
// "Rom\xc3\xa2n\xc4\x83" (Română) is 6.
int ShownLength(std::string_view text);
