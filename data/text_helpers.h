#pragma once

// Helpers for the zero-terminated 8-bit texts the readers cut out of their
// lines. The trims and the cut work in place and never allocate. Only the
// space character (0x20) is blank here: tabs and every other byte are
// ordinary characters.

#include <cstddef>

// Removes the run of spaces at the start by moving the rest to the front.
void TrimLeadingSpaces(char* text);

// Ends the text just after its last non-space character.
void TrimTrailingSpaces(char* text);

// Ends the text at its first line feed, if it has one.
void CutAtNewline(char* text);

// Returns when |pointer| is non-null. Otherwise writes "Insufficient
// memory!\n" to standard error and ends the process with status 1: every
// allocation of the data layer passes through here before it is used.
void CheckAllocation(void* pointer);

// A fresh copy of the first |length| bytes of |text| with a terminator
// added; the caller frees it with std::free. Every text the data layer hands
// out is copied here.
char* CopyText(const char* text, std::size_t length);
