#pragma once

// The formats vordana-import reads. Each brings its own recogniser (a bid,
// as libarchive's format readers do) and its own reader, in a file of its
// own; the resolver asks every format to bid on a source and gives it to
// the highest.

#include "entry.h"
#include "import_stats.h"
#include "source_info.h"

#include <functional>
#include <memory>
#include <string>

class CSourceProbe;
struct CSourceFormat;

// A text source opened once: what was read to recognise it and the open
// file to read the rest from, so that a pipe is read once too.
struct COpenedText
{
    COpenedText() = default;
    ~COpenedText();
    COpenedText(const COpenedText&) = delete;
    COpenedText& operator=(const COpenedText&) = delete;

    std::string path;
    int descriptor = -1;
    // The first bytes of the file, already read.
    std::string head;
    // Whether the head is all there is.
    bool ended = false;
};

// A source named on the command line, resolved.
struct CSourcePlan
{
    const CSourceFormat* format = nullptr;
    // The file the format is named by: the .index, .ifo or text file.
    std::string path;
    // dictd only: the .dict or .dict.dz file.
    std::string dataPath;
    // As given, for messages.
    std::string argument;
    // Text formats only.
    std::shared_ptr<COpenedText> text;
};

// A format's answer to a probe: 0 when the source is none of its
// dictionaries, more the surer it is. A format that recognises the source
// but finds it cannot be read (an index without its data file) bids with a
// refusal, which becomes the error when it wins.
struct CBid
{
    int score = 0;
    CSourcePlan plan;
    std::string refusalFile;
    std::string refusal;
};

// What a reader works with.
struct CReadContext
{
    // Where entries go: [0] for the source's own direction, [1] for the
    // reverse one, which only a two-way source fills.
    CEntrySink* sinks[2] = {nullptr, nullptr};
    // Keep examples, cross-references and long notes.
    bool full = false;
    // Gets the share of the source read, from 0 to 1; may be empty.
    std::function<void(double)> progress;
    CImportStats* stats = nullptr;
};

struct CSourceFormat
{
    const char* name;
    // Makes both directions by itself.
    bool twoWay;
    CBid (*bid)(CSourceProbe& probe);
    // Reads every entry of |plan| into the context's sinks; throws
    // CImportError for damaged input.
    CSourceInfo (*read)(const CSourcePlan& plan, CReadContext& context);
};

// Every format, in no particular order.
const CSourceFormat* const* SourceFormats();

// Reads |plan| with its format's reader. What the reader says of the input
// (CImportError, CUsageError) and running out of memory pass on as they
// are; any other exception is a fault of the reader itself, whose text
// means nothing to the user: it becomes a CImportError naming the file, in
// words.
CSourceInfo ReadSource(const CSourcePlan& plan, CReadContext& context);
