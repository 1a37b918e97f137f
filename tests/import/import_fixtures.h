#pragma once

#include "test_files.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Small source dictionaries written by the tests themselves, and the pair an
// import wrote, loaded back through the data layer.

// |value| in dictd's base 64.
std::string Base64Number(unsigned long long value);

// Appends |value| as four bytes, the highest first, as StarDict has it.
void PutBig32(std::string& out, unsigned long value);

// One dictd entry: its index keys (the first is the entry's own) and body.
struct DictdEntry
{
    std::vector<std::string> keys;
    std::string body;
};

// Writes NAME.index and NAME.dict (or NAME.dict.dz, dictzip-compressed in
// chunks of |chunkSize| bytes) into |folder|; returns the path of the
// index. The index lists keys in byte order, like dictfmt's.
std::string WriteDictd(const TempDir& folder, const std::string& name, const std::vector<DictdEntry>& entries,
                       bool compressed, std::size_t chunkSize = 64);

// |data| as a dictzip file: gzip with the random-access extra field "RA"
// and each chunk of |chunkSize| bytes deflated on its own. With
// |closingBlockApart| the stream's final block follows the last chunk
// outside the table, as the dictzip program writes it.
std::string Dictzip(const std::string& data, std::size_t chunkSize, bool closingBlockApart = false);

// |data| as a plain gzip file.
std::string Gzip(const std::string& data);

// Writes NAME.ifo, NAME.idx and NAME.dict (and NAME.syn when |synonyms| is
// not empty) into |folder|; returns the path of the .ifo. Each definition is
// stored as given, for the sametypesequence |types| (empty: the data carries
// its type bytes itself).
struct StarDictEntry
{
    std::string word;
    std::string data;
};
std::string WriteStarDict(const TempDir& folder, const std::string& name, const std::string& bookname,
                          const std::string& types, const std::vector<StarDictEntry>& entries,
                          const std::vector<std::pair<std::string, unsigned>>& synonyms = {});

class CDictPair;

// The pair a dict.cfg names, as the window would see it.
struct LoadedPair
{
    bool loaded = false;
    std::string names[2];
    // Headword -> translations, per direction, in list order; filled only
    // when asked for.
    std::vector<std::pair<std::string, std::vector<std::string>>> directions[2];
    std::shared_ptr<CDictPair> pair;

    // The translations of the headword that |word| finds as typed into the
    // list (equal in the word order), or none.
    std::vector<std::string> Translations(int direction, const std::string& word) const;
    // Whether a headword is spelled exactly |word|.
    bool Has(int direction, const std::string& word) const;
};
LoadedPair LoadPair(const std::string& configPath, bool collect = true);

// The outcome of one run of the command line.
struct RunResult
{
    int status;
    std::string out;
    std::string err;
};
RunResult RunImportCommand(const std::vector<std::string>& arguments);

// Every file under |folder|, recursively, as paths relative to it.
std::vector<std::string> FilesUnder(const std::string& folder);

// A dictzip file (or, without |chunkTable|, a plain gzip file) whose data
// is |head| (empty or one whole chunk), then |zeroChunks| chunks of
// |chunkSize| zero bytes, then |tail|, which must fit one chunk. Made from
// one compressed chunk repeated, so a gigabyte of data takes a few
// megabytes and milliseconds.
std::string ZeroChunksBetween(const std::string& head, std::size_t zeroChunks, const std::string& tail,
                              std::size_t chunkSize, bool chunkTable = true);

// The outcome of work done in a child process.
struct ChildOutcome
{
    // How the child ended: its exit status, or the signal that ended it
    // (0 when it exited).
    int status = -1;
    int signal = 0;
    // The child's peak resident memory, in kilobytes.
    long peakKilobytes = 0;
    // What |work| returned as its run.
    RunResult run{-1, "", ""};
};

// Runs |work| in a child process, which ends with the status of the run
// |work| returns. |cpuSeconds|, when not 0, limits the child's processor
// time; a child that uses it up is ended by SIGXCPU, and by SIGKILL after
// |cpuSeconds| more of the clock.
ChildOutcome RunInChild(const std::function<RunResult()>& work, unsigned cpuSeconds = 0);
