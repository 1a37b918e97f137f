#pragma once

#include "source_format.h"

// dictd databases: NAME.index (see dictd_index.h) with the data NAME.dict
// or NAME.dict.dz. Entries are read in the order of their offsets, each
// where the index points, so only the entry at hand is held.
//
// Keys at the same offset and length name one entry: its other keys
// (abbreviations, inflected forms, other spellings) go with it. The
// 00-database-* entries are bookkeeping: not imported, but their title and
// encoding are read. Bodies are FreeDict's text (freedict_body.h).
extern const CSourceFormat kDictdFormat;
