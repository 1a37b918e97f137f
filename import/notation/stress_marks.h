#pragma once

#include <string>
#include <string_view>

// Dictionaries of Russian and Bulgarian mark the stressed vowel of a word
// with a combining acute (U+0301) or grave (U+0300): "порица́ть". A reader
// types the word without them; the marked spelling is worth keeping in the
// line, where it says how the word is spoken.

// Whether |word| holds a stress mark.
bool HasStressMarks(std::string_view word);

// |word| without its stress marks, into |out|.
void LeaveOutStressMarks(std::string_view word, std::string& out);
