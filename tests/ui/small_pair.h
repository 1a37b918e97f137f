#pragma once

// A small English and Romanian pair the window tests load: two words one
// way, three the other, with the languages named.

#include "test_files.h"

inline void WriteSmallPair(const TempDir& folder)
{
    folder.Write("en-ro.txt", "dog : caine\ncat : pisica\n");
    folder.Write("ro-en.txt", "caine : dog\npisica : cat\nalbina : bee\n");
    folder.Write("dict.cfg", "lang1to2 = en-ro.txt\nlang2to1 = ro-en.txt\nlang1 = English\nlang2 = Romanian\n");
}
