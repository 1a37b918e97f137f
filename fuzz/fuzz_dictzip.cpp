// The input as a compressed dictionary file (.dict.dz), read through the
// importer's data source, which inflates dictzip chunk by chunk where the
// header's chunk table serves and hands anything else to zlib, and checked
// against zlib's own inflate of the same bytes:
//
// - where zlib inflates the whole file (gzip members one after another and
//   nothing else), the source gives exactly the same bytes, read front to
//   back and at offsets, and accepts the file, unless its chunk table cuts
//   the stream elsewhere than at the ends of its blocks: then the source may
//   refuse it as damaged, and is checked only front to back (a chunk read
//   at an offset has no checksum to tell);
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
#include <utility>
#include <vector>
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

// Whether the dictzip chunk table in the header, read as the source reads
// it, cuts the first member's deflate stream only where a block of it ends
// on a byte boundary, after exactly the chunk size times the chunks before;
// true where there is no table.
bool ChunkTableAgrees(const std::uint8_t* input, std::size_t size)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return false;
    std::vector<unsigned char> extra(65535);
    gz_header header{};
    header.extra = extra.data();
    header.extra_max = static_cast<uInt>(extra.size());
    inflateGetHeader(&stream, &header);
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(size);
    std::vector<std::pair<uLong, uLong>> blockEnds; // (compressed, inflated)
    uLong headerSize = 0;
    char buffer[1 << 14];
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        const int status = inflate(&stream, Z_BLOCK);
        if (header.done == 1 && headerSize == 0)
            headerSize = stream.total_in;
        if ((stream.data_type & 128) && (stream.data_type & 7) == 0)
            blockEnds.emplace_back(stream.total_in, stream.total_out);
        if (status != Z_OK || stream.total_out > kMaxCompared)
            break;
    }
    inflateEnd(&stream);
    if (header.done != 1 || header.extra_len > extra.size())
        return true;
    std::size_t chunkSize = 0;
    std::vector<std::size_t> sizes;
    for (std::size_t at = 0; at + 4 <= header.extra_len;) {
        const std::size_t length = extra[at + 2] | extra[at + 3] << 8;
        if (at + 4 + length > header.extra_len)
            return true;
        const unsigned char* field = &extra[at + 4];
        if (extra[at] == 'R' && extra[at + 1] == 'A' && length >= 6 && (field[0] | field[1] << 8) == 1) {
            chunkSize = field[2] | field[3] << 8;
            const std::size_t count = field[4] | field[5] << 8;
            if (length < 6 + 2 * count)
                return true;
            sizes.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                sizes[i] = field[6 + 2 * i] | field[7 + 2 * i] << 8;
        }
        at += 4 + length;
    }
    uLong boundary = headerSize;
    for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
        boundary += sizes[i];
        const std::pair<uLong, uLong> cut(boundary, static_cast<uLong>((i + 1) * chunkSize));
        if (std::find(blockEnds.begin(), blockEnds.end(), cut) == blockEnds.end())
            return false;
    }
    return true;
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
    const bool tableAgrees = ChunkTableAgrees(data, size);
    if (zlibAccepts && !accepted && tableAgrees)
        FuzzFail("the source refuses a file that zlib inflates");
    if (accepted && !zlibAccepts && expected.size() <= kMaxCompared)
        FuzzFail("the source accepts a file that zlib refuses");
    if (accepted && zlibAccepts) {
        if (read != expected)
            FuzzFail("the source and zlib inflate to different bytes");
        if (tableAgrees)
            CheckOffsets(path, expected, data, size);
    }
    return 0;
}
