#pragma once

#include "entry.h"

#include <string>
#include <string_view>
#include <vector>

// The dictd dictionaries that define English words in English, each in
// its own layout (see each reader's file). Their entries become definition
// senses: one line each, wrapped lines joined, never split at commas and
// never inverted; their own markup reduced to text.

void ReadGcideBody(std::string_view body, CEntry& entry);
void ReadWordNetBody(std::string_view body, CEntry& entry);
// The Jargon File and FOLDOC: a paragraph per sense.
void ReadJargonBody(std::string_view body, CEntry& entry);
void ReadFoldocBody(std::string_view body, CEntry& entry);
// The Devil's Dictionary, the Elements and V.E.R.A.: short entries.
void ReadDevilBody(std::string_view body, CEntry& entry);
void ReadElementsBody(std::string_view body, CEntry& entry);
void ReadVeraBody(std::string_view body, CEntry& entry);

// What they share.

// The number of blanks that open |line|.
std::size_t Indent(std::string_view line);

// The lines of |body| grouped into paragraphs at empty lines; the first
// line (the headword) is paragraph 0 with what follows it directly.
std::vector<std::vector<std::string_view>> Paragraphs(std::string_view body);

// |lines| joined by single blanks, each trimmed.
std::string Joined(const std::vector<std::string_view>& lines, std::size_t from = 0);

// |text| with its cross-reference braces taken off ("{Unix}" → "Unix").
std::string WithoutLinkBraces(std::string_view text);

// Adds a sense of |kind| holding |text| to |entry|; none when |text| is
// empty.
CSense* AddTextSense(CEntry& entry, CSenseKind kind, std::string_view text);
