#pragma once

#include "import_stats.h"
#include "store/direction_store.h"

// The invert stage: makes the reverse direction of a one-way source. Every
// word of a translation line filed under an entry's own headword in |from|
// (kept there with CDirectionStore::KeepWords) becomes a headword of |to|,
// translated by that headword and the label that stood before the word;
// definitions, examples and references, and other keys, do not. What each
// side may not hold is replaced on the way (look_alikes.h), counted in
// |stats|: a colon in a translation that becomes a headword, a vertical bar
// in a headword that becomes a translation. Everything else is filed as it
// stands, sharing |from|'s texts, so |from| must outlive |to|.
void InvertInto(const CDirectionStore& from, CDirectionStore& to, CImportStats& stats);
