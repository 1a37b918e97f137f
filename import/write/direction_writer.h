#pragma once

#include "import_stats.h"
#include "store/direction_store.h"

#include <functional>

class CFileWriter;

// |other| is the other direction where a source of its own made it, sorted
// and left alone while this runs (else nullptr): order/order.h weighs what
// it says. Sorts |store| (unless sorted), merges its records of headwords
// that compare equal under the first spelling, drops repeated translations
// and writes one line per headword to |out|, which is exactly what
// vordana's loader reads back: "headword : translation | translation", each
// translation its text and label. A line that would not fit the loader's
// buffer (kDictionaryLineBuffer) continues on further lines under the same
// headword; a single translation too long for a line is shortened. Returns
// the number of headwords written. |progress| (may be empty) gets a share
// from 0 to 1.
std::size_t WriteDirection(CDirectionStore& store, const CDirectionStore* other, CFileWriter& out,
                           const std::function<void(double)>& progress, CImportStats& stats);
