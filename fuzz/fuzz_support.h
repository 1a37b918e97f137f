#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CDictionary;

// Shared pieces of the fuzz targets: a private folder for the files each
// input is written to, and the checks of a loaded dictionary.

// Sends standard output to /dev/null and creates this process's private
// folder under TMPDIR, or /dev/shm when TMPDIR is not set. The data layer writes a trace line per configuration pair, which
// would otherwise cost more than the parsing itself.
void FuzzSetUp();

// FuzzSetUp on the first call, nothing on later ones.
void FuzzSetUpOnce();

// The full path of |name| inside this process's private folder. Reusing the
// same paths for every input keeps the file system out of the picture.
std::string FuzzPath(const char* name);

// Writes |size| bytes byte for byte to |path|; aborts when that fails, since
// a missing file would make every later check meaningless.
void FuzzWriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);

// For targets that read the whole input as one file: writes it to |name|
// inside the private folder, setting that up at the first input, and
// returns the file's path, the same for every input. One name per process.
const std::string& FuzzWriteInput(const char* name, const std::uint8_t* data, std::size_t size);

// Prints |message| to standard error and aborts, so libFuzzer records the
// input that broke an invariant as a crash.
[[noreturn]] void FuzzFail(const char* message);

// Walks the whole chain from EntryAt(0) with NextEntry and aborts unless it
// is strictly ascending by CompareWords, every lower link points back at the
// entry before, every entry has a translation, and the walk sees Count()
// entries. Then selects a few positions and copies their translations until
// null, checking them against the entry's own list. Returns the count.
int FuzzCheckDictionary(CDictionary& dictionary);
