#pragma once

// The reference the load goals are stated against, the least work that
// produces a sorted, merged word list: it maps the file, splits every line
// at its first colon, sorts the (headword, rest) views once with
// std::stable_sort in the word order and merges equal neighbours. It keeps
// views into the mapped text and does not split or copy the translations.

#include <cstddef>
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

// A read-only private mapping of a whole file, unmapped when it goes.
class MappedFile
{
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps |path|; false when it cannot be opened or mapped.
    bool Map(const char* path);
    const char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }

private:
    void Unmap();
    const char* m_data = nullptr;
    std::size_t m_size = 0;
};

struct ReferenceDictionary
{
    MappedFile text;
    std::vector<ReferenceLine> lines;
    std::vector<ReferenceEntry> entries;
};

// Reads the dictionary file at |path| into |dictionary|: lines split at the
// first colon, the headword trimmed of spaces, sorted stably in the
// project's word order, equal neighbouring headwords merged. False when the
// file cannot be read.
bool LoadReference(const char* path, ReferenceDictionary* dictionary);
