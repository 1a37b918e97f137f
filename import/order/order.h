#pragma once

#include "back_translation.h"
#include "headword_family.h"
#include "store/direction_store.h"
#include "store/translation_block.h"

#include <cstddef>
#include <vector>

// The order in which a direction's lines are written, the whole rule in the
// order it is applied. It works on facts the store keeps with each record
// and line (store/record_order.h, line_facts.h), never on the text of a
// line, except where the text is the evidence: the words of the headword's
// family and of the other direction.
//
// 1. Headwords go in the project's word order (data/word_order.h): the
//    store sorts its records so (CDirectionStore::Sort).
// 2. Records of one headword go by rank, an entry's own headword before
//    the keys that only lead to an entry; then a spelling that starts in
//    lower case before one with a capital A to Z (essen before Essen); then
//    in the order the sources give. They are written under the first
//    record's spelling.
// 3. Spellings that differ only in the case of letters beyond A to Z
//    ("Übel" and "übel") are written as one headword under the small
//    spelling, its own entries first (case_variants.h).
// 4. Several entries of one headword (homographs, and the entries a
//    source lists in no telling order: deu-eng "Haus" opens with
//    "establishment", eng-swe "water" with "fältflaska") are ordered by
//    their evidence, only where their first translations differ or one
//    points elsewhere (OrderEntries):
//    a. an entry that opens by pointing to another word ("See Sunn.")
//       goes after the others;
//    b. a spelling in lower case stays before one with a capital;
//    c. an entry whose first translation the other direction translates
//       back to this headword goes before one it does not
//       (back_translation.h);
//    d. an entry whose first translation starts a word in more of the
//       headword's family's lines goes first (headword_family.h);
//    e. otherwise they keep the order of 2. Keys that only lead to an
//       entry keep theirs, after the entries' own headwords.
// 5. The senses of an entry keep the source's order, except where that
//    order says nothing (kUnrankedSenses: WikDict sorts the senses of an
//    entry by their glosses, so "house" opened with astrology and Swedish
//    "bok" with the beech). There the translation lines go by their
//    family evidence (the most any of their words has), then by their
//    wealth, then as the source has them (OrderSenses).
// 6. A line that repeats one already written under the headword is left
//    out (write/direction_writer.cpp).

// Sets |order| to the records [first, end) of |records|, which share one
// headword, in the order of 4; |family| is that headword's.
void OrderEntries(const CDirectionStore::CRecords& records, std::size_t first, std::size_t end, CHeadwordFamily& family,
                  CBackTranslation& back, std::vector<std::size_t>& order);

// The lines of |record|'s block in the order of 5, into |lines|.
void OrderSenses(const CDirectionStore::CRecord& record, CHeadwordFamily& family, std::vector<CBlockItem>& lines);
