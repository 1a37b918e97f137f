#pragma once

#include "read/source_info.h"

// Whether a single one-way source makes a one-language pair: both
// directions the same file, no inverted direction. It does when
//
//   1. its kind says it defines words in their own language (gcide,
//      WordNet, the Jargon File, FOLDOC, the Devil's Dictionary, the
//      Elements, V.E.R.A., XMLittré, czech-cizi), or else
//   2. its kind does not say it pairs two languages (tab-separated text
//      does), and
//   3. it names no two different languages (in its file name's codes or
//      its title), and
//   4. most of its first entries write their headword and first
//      translation in one script.
//
// A dictionary that names two languages, or whose words are translated
// into another script (Latin into Cyrillic, say), pairs two languages and
// its reverse direction is made by inverting it. --invert asks for that
// reverse direction in any case.
bool MakesOneLanguagePair(const CSourceInfo& info);

// The name of the one language of such a pair.
std::string OneLanguageName(const CSourceInfo& info);
