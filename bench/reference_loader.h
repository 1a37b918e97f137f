#pragma once

// The reference the load goals are stated against: what a loader that holds
// the whole file and sorts once costs. It keeps views into the file's text
// and does not split or copy the translations.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct ReferenceLine
{
    std::string_view word;
    std::string_view rest;
};

struct ReferenceEntry
{
    std::string_view word;
    // The entry's lines are lines[firstLine] to lines[firstLine + lineCount - 1].
    std::uint32_t firstLine;
    std::uint32_t lineCount;
};

struct ReferenceDictionary
{
    std::unique_ptr<char[]> text;
    std::vector<ReferenceLine> lines;
    std::vector<ReferenceEntry> entries;
};

// Reads the dictionary file at |path| into |dictionary|: lines split at the
// first colon, the headword trimmed of spaces, sorted stably in the
// project's word order, equal neighbouring headwords merged. False when the
// file cannot be read.
bool LoadReference(const char* path, ReferenceDictionary* dictionary);
