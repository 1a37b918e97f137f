#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Generated dictionary files for the benchmarks: lines shaped like a real
// word list, "headword : translation | translation", with headwords unique
// in word order (see word_order.h). The same entries, seed and order always
// give the same bytes, whatever the machine, so runs can be compared.

enum class EntryOrder
{
    Ascending,
    Descending,
    Random,
};

// What the translations look like: Phrases gives 1-4 translations of 1-3
// words each (about 51 bytes a line); Words gives 1-4 translations of one
// word, 8% of them two (about 38 bytes a line), as in large word lists.
enum class LineShape
{
    Phrases,
    Words,
};

const std::uint64_t kDefaultGeneratorSeed = 20240611;

// "ascending", "descending" or "random".
const char* EntryOrderName(EntryOrder order);

// Parses an order name as written by EntryOrderName. False for anything else.
bool ParseEntryOrder(const std::string& name, EntryOrder* order);

// "phrases" or "words", and back; false for anything else.
const char* LineShapeName(LineShape shape);
bool ParseLineShape(const std::string& name, LineShape* shape);

// The whole file: |entries| lines in |order|. The entries themselves depend
// on |seed| alone, so the three orders of one seed hold the same lines.
std::string GenerateDictionaryText(std::size_t entries, EntryOrder order, std::uint64_t seed,
                                   LineShape shape = LineShape::Phrases);

// Writes GenerateDictionaryText to |path|. On failure returns false and puts
// the reason in |error|.
bool WriteDictionaryFile(const std::string& path, std::size_t entries, EntryOrder order, std::uint64_t seed,
                         std::string* error, LineShape shape = LineShape::Phrases);
