#pragma once

// The two encodings texts come in. vordana keeps text as bytes and reads
// them as UTF-8 where they are valid UTF-8 and as Windows-1252 otherwise, so
// that every byte still stands for some character; vordana-import writes
// UTF-8 and converts 8-bit sources on the way. The window layer and the
// importer both use this one codec.

#include <cstddef>
#include <string>
#include <string_view>

// The character Windows-1252 gives |byte|. The five bytes it leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own code points, the
// control characters ISO 8859-1 has there.
char32_t Windows1252Character(unsigned char byte);

// Appends |character| to |out| as UTF-8. NUL, surrogates and values above
// U+10FFFF, which no text should hold, become U+FFFD.
void AppendUtf8(std::string& out, char32_t character);

// |text| read as Windows-1252, in UTF-8.
std::string Windows1252ToUtf8(std::string_view text);

// The UTF-8 sequence at the start of some text.
struct CUtf8Sequence
{
    // What its first byte announces: 1 for ASCII, 2 to 4, or 0 for a byte
    // that cannot start a sequence.
    std::size_t length;
    // How many of its bytes are there and fit it: |length| when it is whole,
    // fewer when the text ends or a byte breaks it. A well-formed sequence
    // never encodes a character in more bytes than needed, a surrogate, or
    // a code point above U+10FFFF.
    std::size_t fitting;
};

// Measures the sequence at the start of |text|, of which |available| bytes
// (at least one) may be read.
CUtf8Sequence MeasureUtf8Sequence(const unsigned char* text, std::size_t available);

// True when |text| is well-formed UTF-8. Otherwise |badOffset|, when not
// null, gets the offset of the first byte that does not fit.
bool IsValidUtf8(std::string_view text, std::size_t* badOffset = nullptr);

// The length of the longest prefix of |text| of at most |limit| bytes that
// does not end inside a UTF-8 sequence.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t limit);
