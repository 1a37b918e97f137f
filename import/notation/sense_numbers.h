#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// How the sources number the senses of an entry, each style in one
// function: the length to skip at the start of a line, 0 where the line
// opens with no number of that style. A number says nothing a line does
// not; the readers leave it out.

// "1. ", "12) ": up to three digits, a full stop or parenthesis, a blank
// (FreeDict, StarDict, gcide, the Jargon File). Four digits are a year
// more often than a sense ("1986.  It has").
std::size_t SenseNumberLength(std::string_view text);

// The same with a number of any length where it is |expected|, the one
// after the sense before ("1000. " after "999. ").
std::size_t SenseNumberLength(std::string_view text, std::uint64_t expected);

// The number, of any length, that opens |text|: the count of its digits,
// with its value in |number|; 0 when |text| opens with no digit or with
// more than any count of senses (nine digits).
std::size_t LeadingDigits(std::string_view text, std::uint64_t& number);

// English–Polish's roman number of a part of speech, "I.  ", "II.  ":
// always two blanks after it, so that a German "I. Weltkrieg" stays.
std::size_t RomanNumberLength(std::string_view text);

// JMdict's "3." alone on its line or "3. snoop", where 3 is |expected|,
// the next sense's number, of any length: a stray number in a gloss does
// not count.
std::size_t ExpectedSenseNumberLength(std::string_view line, std::uint64_t expected);

// WikDict's "12." of "12. talo", or of "12." alone, of any length: the
// number, with the length of it and its stop in |length|; 0 where |line|
// opens with none (|length| left as it is).
std::uint64_t StoppedNumber(std::string_view line, std::size_t& length);

// WordNet's part of speech and number, "n 1: ", "2: ", with the part of
// speech in |pos| (empty when the line has none).
std::size_t WordNetSenseLength(std::string_view line, std::string_view& pos);

// Littré's "1° ", within the first three bytes of a definition.
std::size_t DegreeNumberLength(std::string_view text);
