#pragma once

#include "back_translation.h"
#include "headword_family.h"
#include "store/direction_store.h"
#include "store/translation_block.h"

#include <cstddef>
#include <vector>

// The order in which the entries filed under one headword are written.
// Several entries under one headword (homographs, and the entries a source
// lists in no telling order: deu-eng "Haus" opens with "establishment",
// eng-swe "water" with "fältflaska") are ordered by their evidence.
// An entry that opens by pointing to another word ("See Sunn.") goes after
// the others; then an entry whose first translation the other direction
// translates back to this headword first (back_translation.h) goes before
// one it does not; then the entries go by their word family
// (headword_family.h). Entries with equal evidence, spellings with a
// capital after those without, and keys that only lead to an entry keep
// their order.
//
// Sets |order| to the records [first, end) of |records|, which share one
// headword, in the order to write them; |family| is that headword's.
void OrderEntries(const CDirectionStore::CRecords& records, std::size_t first, std::size_t end, CHeadwordFamily& family,
                  CBackTranslation& back, std::vector<std::size_t>& order);

// The lines of |record|'s block in the order to write them, into |lines|.
// Within an entry the senses keep the source's order, except where that
// order says nothing (a record marked kUnrankedSenses: WikDict sorts the
// senses of an entry by their glosses, so "house" opened with astrology and
// Swedish "bok" with the beech). There the translation lines go by their
// family evidence (the most any of their words has), then by their wealth
// (words and glosses: the main sense is the one most translated), then as
// the source has them.
void OrderSenses(const CDirectionStore::CRecord& record, CHeadwordFamily& family, std::vector<CBlockItem>& lines);
