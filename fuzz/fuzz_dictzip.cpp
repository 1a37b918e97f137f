// The input as a compressed dictionary file (.dict.dz), read through the
// importer's data source, which inflates dictzip chunk by chunk where the
// header's chunk table serves and hands anything else to zlib, and checked
// against zlib's own inflate of the same bytes:
//
// - where zlib inflates the whole file (gzip members one after another and
//   nothing else), the source gives exactly the same bytes, read front to
//   back and at offsets, and accepts the file;
// - where the source accepts the file, zlib does too, with the same bytes;
// - the source reports anything else as CImportError, never otherwise.

#include "fuzz_support.h"
#include "import_error.h"
#include "read/byte_source.h"
#include "read/entry_window.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <zlib.h>

namespace {

// Inflated data larger than this is not compared; the source is still read.
const std::size_t kMaxCompared = 1 << 24;

// zlib's inflate of every gzip member in |input|; false when anything is
// wrong with it, or it inflates past kMaxCompared.
bool Reference(const std::uint8_t* input, std::size_t size, std::string& out)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(size);
    bool whole = size > 0;
    char buffer[1 << 14];
    while (whole) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        const int status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
        if (out.size() > kMaxCompared) {
            whole = false;
        } else if (status == Z_STREAM_END) {
            if (stream.avail_in == 0)
                break;
            inflateReset(&stream);
        } else if (status != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) {
            whole = false;
        }
    }
    inflateEnd(&stream);
    return whole;
}

// The source's reading of the file front to back; false when it refuses
// the file.
bool FrontToBack(const std::string& path, std::string& out)
{
    try {
        std::unique_ptr<CByteSource> source = OpenByteSource(path, true);
        char buffer[1 << 14];
        while (const std::size_t n = source->Read(buffer, sizeof buffer)) {
            out.append(buffer, n);
            if (out.size() > 2 * kMaxCompared)
                return false;
        }
        source->Finish(out.size());
        return true;
    } catch (const CImportError&) {
        return false;
    }
}

// Pieces of |expected| asked for at offsets the input picks, in order, with
// jumps between them; each must come out as |expected| has it.
void CheckOffsets(const std::string& path, const std::string& expected, const std::uint8_t* input, std::size_t size)
{
    std::unique_ptr<CByteSource> source = OpenByteSource(path, true);
    CEntryWindow window(*source);
    std::uint64_t offset = 0;
    for (std::size_t i = 0; i + 4 <= std::min<std::size_t>(size, 64); i += 4) {
        offset += (static_cast<std::uint64_t>(input[i]) << 8 | input[i + 1]) * (1u + input[i + 2] % 64);
        const std::uint64_t length = input[i + 3];
        std::string_view bytes;
        const bool inside = offset + length <= expected.size();
        if (window.Get(offset, length, bytes) != inside)
            FuzzFail("the window and zlib disagree on where the data ends");
        if (!inside)
            return;
        if (bytes != std::string_view(expected).substr(offset, length))
            FuzzFail("bytes at an offset differ from zlib's");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = FuzzWriteInput("fuzz.dict.dz", data, size);
    std::string expected;
    const bool zlibAccepts = Reference(data, size, expected);
    std::string read;
    const bool accepted = FrontToBack(path, read);
    if (zlibAccepts && !accepted)
        FuzzFail("the source refuses a file that zlib inflates");
    if (accepted && !zlibAccepts && expected.size() <= kMaxCompared)
        FuzzFail("the source accepts a file that zlib refuses");
    if (accepted && zlibAccepts) {
        if (read != expected)
            FuzzFail("the source and zlib inflate to different bytes");
        CheckOffsets(path, expected, data, size);
    }
    return 0;
}
