/*
 * Builds small source dictionaries in memory or in a test's folder, runs the importer on them, and
 * reads its output back through the data layer. The writers turn lists of entries into dictd or
 * StarDict files, recording offsets as the bodies are joined. The compressed forms are put
 * together by hand around raw deflate output, so that chunk tables, trailers and very large runs
 * of zeros can be controlled exactly. LoadPair opens the written pair, and LoadedPair then
 * searches it live, which changes the pair's selected direction. RunInChild wraps such work in a
 * forked process to limit its processor time and measure its memory.
 */
#include "import_fixtures.h"

#include "command_line.h"
#include "dict_pair.h"
#include "dictionary.h"
#include "word_order.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

// Digits come out lowest first, so each is put in front of the others: 300 is 4 * 64 + 44 and
// gives "Es".
std::string Base64Number(unsigned long long value)
{
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // The test stands at the end so that zero still yields one digit, "A", instead of an empty
    // field.
    do {
        text.insert(text.begin(), digits[value % 64]);
        value /= 64;
    } while (value > 0);
    return text;
}

// Bits above the low 32 are dropped; 258 becomes the bytes 0, 0, 1, 2.
void PutBig32(std::string& out, unsigned long value)
{
    for (int i = 3; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

namespace {

// Only the low 16 bits are kept, so callers must stay within 65535: 258 becomes the bytes 2, 1.
void PutLittle16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Keeps the low 32 bits, which is what the length in a gzip trailer asks for: it is the data size
// modulo 2^32.
void PutLittle32(std::string& out, unsigned long value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// |data| deflated with |windowBits| (raw, or with a gzip wrapper) up to
// |flush|.
std::string Deflated(const std::string& data, int windowBits, int flush)
{
    // Zeroed fields make zlib use its own allocator.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    int status;
    // A full buffer means that more output may be waiting, so deflate is called again with the
    // same flush value. With Z_FINISH, only Z_STREAM_END shows that the final block is complete.
    do {
        char buffer[4096];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = deflate(&stream, flush);
        out.append(buffer, sizeof buffer - stream.avail_out);
    } while (stream.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    deflateEnd(&stream);
    return out;
}

} // namespace

std::string Dictzip(const std::string& data, std::size_t chunkSize, bool closingBlockApart)
{
    // One raw stream runs through all the chunks. The negative window size keeps zlib from writing
    // a header or trailer, since both are added by hand below.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    std::string body;
    std::vector<unsigned> sizes;
    // The second condition lets empty data through once, so its table still has one chunk. With
    // 150 bytes and chunks of 64, the rounds take 64, 64 and 22 bytes.
    for (std::size_t start = 0; start < data.size() || (start == 0 && data.empty()); start += chunkSize) {
        const std::size_t length = std::min(chunkSize, data.size() - start);
        const bool last = start + length >= data.size();
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + start));
        stream.avail_in = static_cast<uInt>(length);
        const std::size_t before = body.size();
        int status;
        do {
            char buffer[4096];
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            // A full flush ends on a byte boundary and forgets the earlier data, so a reader can
            // start inflating at any chunk. The last chunk ends the stream itself unless the
            // closing block is wanted apart.
            status = deflate(&stream, last && !closingBlockApart ? Z_FINISH : Z_FULL_FLUSH);
            body.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0 || (last && !closingBlockApart && status != Z_STREAM_END));
        // Measured before the closing block is added, so with |closingBlockApart| the table's
        // sizes add up to less than the whole body.
        sizes.push_back(static_cast<unsigned>(body.size() - before));
        // All input is already flushed here, so finishing adds only an empty final block, which
        // fits the small buffer in one call.
        if (last && closingBlockApart) {
            char buffer[64];
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
                throw std::runtime_error("deflate");
            body.append(buffer, sizeof buffer - stream.avail_out);
        }
        if (data.empty())
            break;
    }
    deflateEnd(&stream);

    std::string extra = "RA";
    // The subfield length covers three 16-bit numbers and one 16-bit size per chunk, without the
    // "RA" and the length itself: three chunks give 12.
    PutLittle16(extra, static_cast<unsigned>(6 + 2 * sizes.size()));
    PutLittle16(extra, 1);
    PutLittle16(extra, static_cast<unsigned>(chunkSize));
    PutLittle16(extra, static_cast<unsigned>(sizes.size()));
    for (const unsigned size : sizes)
        PutLittle16(extra, size);

    // The gzip header: two magic bytes, method 8 for deflate, the flag for an extra field, four
    // zero bytes of time, then the compression hint and the system.
    std::string file = {'\x1f', '\x8b', 8, 4 /* FEXTRA */, 0, 0, 0, 0, 2, 3};
    // This outer length does count "RA" and the subfield length, so it is 4 more than the inner
    // one: 16 for three chunks.
    PutLittle16(file, static_cast<unsigned>(extra.size()));
    file += extra + body;
    // The checksum and the size describe the data before compression.
    PutLittle32(file, crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    PutLittle32(file, static_cast<unsigned long>(data.size()));
    return file;
}

std::string Gzip(const std::string& data)
{
    // Adding 16 to the window size has zlib write the gzip header and trailer itself.
    return Deflated(data, 16 + MAX_WBITS, Z_FINISH);
}

std::string WriteDictd(const TempDir& folder, const std::string& name, const std::vector<DictdEntry>& entries,
                       bool compressed, std::size_t chunkSize)
{
    std::string data;
    std::vector<std::string> lines;
    for (const DictdEntry& entry : entries) {
        // The offset is taken before the body is appended. All keys of an entry get the same
        // offset and length, so the later ones act as further names for one body.
        const std::size_t offset = data.size();
        data += entry.body;
        for (const std::string& key : entry.keys)
            lines.push_back(key + "\t" + Base64Number(offset) + "\t" + Base64Number(entry.body.size()) + "\n");
    }
    // Whole lines are sorted, not keys. The tab after a key sorts below printable characters, so
    // "a" still comes before "ab".
    std::sort(lines.begin(), lines.end());
    std::string index;
    for (const std::string& line : lines)
        index += line;
    // Offsets in the index count uncompressed bytes, so the same index serves both forms.
    if (compressed)
        folder.Write(name + ".dict.dz", Dictzip(data, chunkSize));
    else
        folder.Write(name + ".dict", data);
    return folder.Write(name + ".index", index);
}

std::string WriteStarDict(const TempDir& folder, const std::string& name, const std::string& bookname,
                          const std::string& types, const std::vector<StarDictEntry>& entries,
                          const std::vector<std::pair<std::string, unsigned>>& synonyms)
{
    std::string dict;
    std::string idx;
    // Entries keep the order given; nothing is sorted here. Each index record is the word, a zero
    // byte, then the offset and size of its data.
    for (const StarDictEntry& entry : entries) {
        idx += entry.word;
        idx += '\0';
        PutBig32(idx, static_cast<unsigned long>(dict.size()));
        PutBig32(idx, static_cast<unsigned long>(entry.data.size()));
        dict += entry.data;
    }
    // Built after the loop because it states the finished size of the index.
    std::string ifo = "StarDict's dict ifo file\nversion=2.4.2\nwordcount=" + std::to_string(entries.size()) +
                      "\nidxfilesize=" + std::to_string(idx.size()) + "\nbookname=" + bookname + "\n";
    if (!types.empty())
        ifo += "sametypesequence=" + types + "\n";
    if (!synonyms.empty()) {
        ifo += "synwordcount=" + std::to_string(synonyms.size()) + "\n";
        std::string syn;
        // The number stored with a synonym is the position of its entry in the index, which is the
        // position in |entries|, counted from 0.
        for (const auto& [word, index] : synonyms) {
            syn += word;
            syn += '\0';
            PutBig32(syn, index);
        }
        folder.Write(name + ".syn", syn);
    }
    folder.Write(name + ".idx", idx);
    folder.Write(name + ".dict", dict);
    return folder.Write(name + ".ifo", ifo);
}

namespace {

// Leaves |direction| selected in the pair, which callers rely on when they ask for the current
// dictionary afterwards. The list is walked from its start, and the first word equal in the word
// order wins.
CDictEntry* FindEntry(CDictPair& pair, int direction, const std::string& word)
{
    pair.SelectDirection(direction);
    CDictionary* dictionary = pair.GetCurrent();
    for (CDictEntry* entry = dictionary->EntryAt(0); entry; entry = dictionary->NextEntry(entry))
        if (CompareWords(entry->Word(), word.c_str()) == 0)
            return entry;
    return nullptr;
}

} // namespace

std::vector<std::string> LoadedPair::Translations(int direction, const std::string& word) const
{
    std::vector<std::string> translations;
    // An unloaded pair and an unknown word both give an empty list, so tests that need to tell
    // them apart check |loaded|.
    if (!loaded)
        return translations;
    if (const CDictEntry* entry = FindEntry(*pair, direction, word))
        for (CTranslationWalk walk = pair->GetCurrent()->TranslationsOf(entry); !walk.AtEnd(); walk.Next())
            translations.emplace_back(walk.Text());
    return translations;
}

bool LoadedPair::Has(int direction, const std::string& word) const
{
    if (!loaded)
        return false;
    // Equality in the word order is not enough here: the entry found must also match byte for
    // byte.
    const CDictEntry* entry = FindEntry(*pair, direction, word);
    return entry && word == entry->Word();
}

LoadedPair LoadPair(const std::string& configPath, bool collect)
{
    LoadedPair result;
    // Shared ownership lets copies of the result keep using one open pair for later searches.
    result.pair = std::make_shared<CDictPair>();
    CDictPair& pair = *result.pair;
    result.loaded = pair.Load(configPath.c_str()) == 1;
    if (!result.loaded)
        return result;
    for (int direction = 0; direction < 2; ++direction) {
        // The copy belongs to the caller and comes from malloc, hence free. Without a name the
        // string stays empty.
        if (char* name = pair.CopyLanguageName(direction)) {
            result.names[direction] = name;
            std::free(name);
        }
        pair.SelectDirection(direction);
        CDictionary* dictionary = pair.GetCurrent();
        if (!collect)
            continue;
        // Through the window's own calls: position, selection, copies.
        for (int position = 0; position < dictionary->Count(); ++position) {
            // CopyTranslation takes only an index and works on the selected entry, so the
            // selection has to come first.
            dictionary->SelectEntry(position);
            char* word = dictionary->CopyWord(dictionary->EntryAt(position));
            std::vector<std::string> translations;
            for (int i = 0;; ++i) {
                // There is no count to ask for; a null pointer marks the end of the translations.
                char* translation = dictionary->CopyTranslation(i);
                if (!translation)
                    break;
                translations.emplace_back(translation);
                std::free(translation);
            }
            result.directions[direction].emplace_back(word, std::move(translations));
            std::free(word);
        }
    }
    return result;
}

RunResult RunImportCommand(const std::vector<std::string>& arguments)
{
    // The command runs inside this process, and its messages are gathered in the console object
    // instead of reaching the terminal.
    CConsole console;
    const int status = RunCommandLine(arguments, console);
    return RunResult{status, console.out, console.err};
}

std::vector<std::string> FilesUnder(const std::string& folder)
{
    std::vector<std::string> files;
    // A folder that does not exist counts as empty, because the directory iterator would throw on
    // it.
    if (!std::filesystem::exists(folder))
        return files;
    // Folders are listed too, as entries of their own. The iterator promises no order, so the
    // result is sorted for comparison.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

// |data| deflated on its own, raw, ending with a full flush (or the final
// block when |last|): a piece that can follow any other flushed piece.
std::string DeflatedPiece(const std::string& data, bool last)
{
    // A stream of its own cannot refer back to data before it, and a full flush writes no final
    // block. Pieces therefore join into one valid stream as long as the |last| one comes at the
    // end.
    return Deflated(data, -MAX_WBITS, last ? Z_FINISH : Z_FULL_FLUSH);
}

} // namespace

std::string ZeroChunksBetween(const std::string& head, std::size_t zeroChunks, const std::string& tail,
                              std::size_t chunkSize, bool chunkTable)
{
    const std::string zeros(chunkSize, '\0');
    // An empty head gives no piece at all, so it takes no place in the table either.
    const std::string headPiece = head.empty() ? "" : DeflatedPiece(head, false);
    const std::string zeroPiece = DeflatedPiece(zeros, false);
    const std::string tailPiece = DeflatedPiece(tail, true);
    const uLong zerosCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(head.data()), static_cast<uInt>(head.size()));
    // Checksums are joined from those of the parts, so the zero chunk is read only once however
    // often it repeats.
    for (std::size_t i = 0; i < zeroChunks; ++i)
        crc = crc32_combine(crc, zerosCrc, static_cast<z_off_t>(chunkSize));
    crc = crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef*>(tail.data()), static_cast<uInt>(tail.size())),
                        static_cast<z_off_t>(tail.size()));

    std::string file = {'\x1f', '\x8b', 8, static_cast<char>(chunkTable ? 4 /* FEXTRA */ : 0), 0, 0, 0, 0, 2, 3};
    if (chunkTable) {
        // The tail always counts as a chunk: no head and three zero chunks make 4. The extra field
        // has a 16-bit length of 10 + 2 * chunks, which leaves room for at most 32762.
        const std::size_t chunks = (head.empty() ? 0 : 1) + zeroChunks + 1;
        std::string extra = "RA";
        PutLittle16(extra, static_cast<unsigned>(6 + 2 * chunks));
        PutLittle16(extra, 1);
        PutLittle16(extra, static_cast<unsigned>(chunkSize));
        PutLittle16(extra, static_cast<unsigned>(chunks));
        if (!head.empty())
            PutLittle16(extra, static_cast<unsigned>(headPiece.size()));
        for (std::size_t i = 0; i < zeroChunks; ++i)
            PutLittle16(extra, static_cast<unsigned>(zeroPiece.size()));
        PutLittle16(extra, static_cast<unsigned>(tailPiece.size()));
        PutLittle16(file, static_cast<unsigned>(extra.size()));
        file += extra;
    }
    // The 8 bytes are the checksum and the size at the end. Reserving avoids copying a large file
    // again as it grows.
    file.reserve(file.size() + headPiece.size() + zeroChunks * zeroPiece.size() + tailPiece.size() + 8);
    file += headPiece;
    for (std::size_t i = 0; i < zeroChunks; ++i)
        file += zeroPiece;
    file += tailPiece;
    PutLittle32(file, crc);
    PutLittle32(file, static_cast<unsigned long>(head.size() + zeroChunks * chunkSize + tail.size()));
    return file;
}

ChildOutcome RunInChild(const std::function<RunResult()>& work, unsigned cpuSeconds)
{
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork");
    if (child == 0) {
        ::close(channel[0]);
        // With 5 seconds, SIGXCPU comes after 5 seconds of processor time and the hard limit after
        // 6. The alarm, at 40 seconds of the clock, catches a child that waits without using the
        // processor.
        if (cpuSeconds > 0) {
            const rlimit limit = {cpuSeconds, cpuSeconds + 1};
            ::setrlimit(RLIMIT_CPU, &limit);
            ::alarm(2 * cpuSeconds + 30);
        }
        const RunResult run = work();
        // Status, then the two texts, each after its length.
        std::string message = std::to_string(run.out.size()) + "\n" + run.out + std::to_string(run.err.size()) + "\n" +
                              run.err;
        // A pipe may take only part of a long message per call, so writing goes on from where it
        // stopped.
        for (std::size_t done = 0; done < message.size();) {
            const ssize_t n = ::write(channel[1], message.data() + done, message.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(run.status);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[4096];
    // Reading comes before waiting: a child with more output than the pipe holds would otherwise
    // block forever. A result of 0 means that every write end is closed, including the parent's
    // own.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        message.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    ChildOutcome outcome;
    int status = 0;
    rusage usage{};
    // Waiting for this one child also returns its resource use, apart from that of other children.
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    outcome.peakKilobytes = usage.ru_maxrss;
    if (WIFEXITED(status))
        outcome.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        outcome.signal = WTERMSIG(status);
    // The status has passed through the exit code, so only its low 8 bits remain; after a signal
    // it is -1.
    outcome.run.status = outcome.status;
    // Two texts, each after its length and a line feed.
    std::size_t at = 0;
    // The texts hold line feeds themselves, so lengths separate them. In "3\nabc2\nxy" the first
    // text has 3 bytes and the second length starts at 5. A child killed before writing leaves
    // both texts empty.
    for (std::string* text : {&outcome.run.out, &outcome.run.err}) {
        const std::size_t feed = message.find('\n', at);
        if (feed == std::string::npos)
            break;
        const std::size_t length = std::stoul(message.substr(at, feed - at));
        *text = message.substr(feed + 1, length);
        at = feed + 1 + length;
    }
    return outcome;
}
