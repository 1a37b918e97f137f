#pragma once

#include "source_format.h"

// StarDict dictionaries: NAME.ifo, which describes the others; NAME.idx or
// NAME.idx.gz, a word with the offset and size of its definition per
// entry; NAME.dict or NAME.dict.dz, the definitions (stardict_definition.h);
// and NAME.syn when present, other words for an entry, which go with it as
// its other keys. The .ifo's counts and sizes are checked against the
// files, so that nothing of them is lost unnoticed. Entries are read, and
// filed, in the order of their definitions in the .dict file.
extern const CSourceFormat kStarDictFormat;
