#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Character encodings of the sources. Output is always UTF-8.

// True when |text| is well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF). On failure |badOffset| gets the offset of
// the first byte that does not fit.
bool IsValidUtf8(std::string_view text, std::size_t* badOffset = nullptr);

// Converts 8-bit text in Windows-1252 (a superset of ISO 8859-1 in the
// printable range) to UTF-8. Bytes Windows-1252 leaves undefined are taken
// as their ISO 8859-1 control characters.
std::string EightBitToUtf8(std::string_view text);

// Strips a UTF-8 byte order mark from the front of |text|, if there is one,
// and reports whether there was.
bool StripByteOrderMark(std::string& text);

// The longest prefix of |text| of at most |limit| bytes that does not end
// inside a UTF-8 sequence.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t limit);

// Makes |text| UTF-8: kept when it is valid; converted from 8-bit when it
// is not and |mustBeUtf8| is false; otherwise throws CImportError naming
// |file| and the line of the first bad byte.
void EnsureUtf8(std::string& text, bool mustBeUtf8, const std::string& file);
