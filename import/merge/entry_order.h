#pragma once

#include "direction_store.h"

#include <cstddef>
#include <vector>

// The order in which the entries filed under one headword are written.
// Within an entry the senses keep the source's order; several entries
// under one headword (homographs, and the entries a source lists in no
// telling order: deu-eng "Haus" opens with "establishment", eng-swe "water"
// with "fältflaska") are ordered by their word family: an entry whose first
// translation starts a word in the lines of more of the headwords that
// start with this one ("Hausboot": houseboat, "Hausfrau": housewife) names
// the sense the family is built on, the one a reader expects first.
// An entry that opens by pointing to another word ("See Sunn.") goes after
// the others. Entries with equal evidence, spellings with a capital after
// those without, and keys that only lead to an entry keep their order.
//
// Sets |order| to the records [first, end) of |records|, which share one
// headword, in the order to write them; the records from |end| on are
// the headwords after it in the word order.
void OrderEntries(const std::vector<CDirectionStore::CRecord, CLargeAllocator<CDirectionStore::CRecord>>& records,
                  std::size_t first, std::size_t end, std::vector<std::size_t>& order);
