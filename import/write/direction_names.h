#pragma once

// The names of a pair's direction files, and how a new import of the pair
// replaces them so that a kill at any instant leaves a whole pair: the new
// files are written under names the folder does not hold yet, dict.cfg
// (and NAME.cfg beside the folder) is switched to them by one rename each,
// and only then are the old files removed. Until then each configuration
// names the old files, which are all there; after it, the new ones, which
// are all there already.
//
//   lang1to2.txt    lang2to1.txt      the first import into a folder
//   lang1to2.1.txt  lang2to1.1.txt    the next, while those are there
//
// so an import with --force alternates between the two; a kill before the
// old files went leaves them for the next import with --force to remove.

#include <string>
#include <vector>

// The path of direction |direction| (0 or 1) of generation |generation| in
// |folder|.
std::string DirectionFilePath(const std::string& folder, int direction, int generation);

// The first generation none of whose files (one, or two unless
// |oneLanguage|) |folder| holds in any form.
int FreeGeneration(const std::string& folder, bool oneLanguage);

// The regular files of |folder| named as direction files of any generation,
// other than |kept|: what an import with --force removes once it has
// switched the configuration to |kept|.
std::vector<std::string> OtherDirectionFiles(const std::string& folder, const std::vector<std::string>& kept);

// Removes what an import killed in the middle left in |folder|: hidden
// temporary files, and the hidden second names of replaced files, that
// the output files (output_files.h) make for dict.cfg, for the direction
// files and for |configuration| (NAME.cfg's path, or empty). Call only
// while holding the folder's lock, when no other import writes them.
void RemoveLeftTemporaries(const std::string& folder, const std::string& configuration);
