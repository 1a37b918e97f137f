#pragma once

#include "clean/entry_filters.h"
#include "merge/direction_store.h"

// The invert stage: makes the reverse direction of a one-way source. Every
// invertible translation filed under an entry's own headword in |from|
// becomes a headword of |to|, translated by that headword; examples and
// references kept with --full, and other keys, do not. A translation that
// holds a colon is cleaned as a headword first (with |clean|'s counts);
// the others are filed as they stand, sharing |from|'s texts, so |from|
// must outlive |to|.
void InvertInto(const CDirectionStore& from, CDirectionStore& to, CCleanContext& clean);
