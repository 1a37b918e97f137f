/*
 * Parses a dictd index into small line records and finds the text behind a record again when
 * asked. The constructor reads the file in pieces and hands each line, with its position in the
 * file, to ParseLine, which appends a record and updates the flags, the reach and the title line.
 * Records hold no key text: Key and LineNumber go back to the open file through the record's
 * start. Because each record carries that start, the lines can be sorted without losing their
 * keys.
 */
#include "dictd_index.h"

#include "import_error.h"
#include "text_lines.h"

#include <algorithm>

namespace {

// How much of the index is read at once.
const std::size_t kPieceSize = 1 << 20;

// An index is of the order of its dictionary's size; line starts are kept
// in 31 bits.
const std::uint64_t kMaxIndexSize = CDictdIndexLine::kBookkeeping - 1;

int Base64Digit(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// The most significant digit comes first: "BA" is 1 * 64 + 0 = 64. Ten digits make at most 60
// bits, so neither the value nor a later sum of offset and 32-bit length can overflow.
bool DecodeNumber(std::string_view text, std::uint64_t& value)
{
    if (text.empty() || text.size() > 10)
        return false;
    value = 0;
    for (const char c : text) {
        const int digit = Base64Digit(c);
        if (digit < 0)
            return false;
        value = value * 64 + static_cast<unsigned>(digit);
    }
    return true;
}

} // namespace

bool IsDatabaseKey(std::string_view key)
{
    return key.starts_with("00database") || key.starts_with("00-database-");
}

std::string_view DatabaseField(std::string_view key)
{
    // Only for keys that IsDatabaseKey accepts, which are long enough for both cuts:
    // "00-database-" has 12 characters and "00database" 10.
    return key.substr(key[2] == '-' ? 12 : 10);
}

CDictdIndex::CDictdIndex(const std::string& path) : m_file(path)
{
    if (m_file.Size() > kMaxIndexSize)
        throw CImportError(path, "index larger than 2 GB");
    // Index lines take 20 bytes or more; untouched room costs nothing.
    lines.reserve(static_cast<std::size_t>(m_file.Size() / 20));
    // Read in pieces, each cut after its last line feed; the rest goes on
    // to the next. Only the bytes each read adds are searched, however long
    // a line is.
    std::string piece;
    std::size_t held = 0;
    std::size_t searched = 0;
    std::uint64_t pieceStart = 0;
    std::uint64_t read = 0;
    std::size_t number = 0;
    for (;;) {
        // Keeps room free for every read, so that a read of 0 bytes can stand for the end of the
        // file. Doubling lets a line longer than the piece fit without many small steps.
        if (piece.size() - held < kPieceSize / 2)
            piece.resize(
                std::max<std::size_t>(std::min<std::uint64_t>(kPieceSize, m_file.Size() + 1), piece.size() * 2));
        const std::size_t n = m_file.ReadAt(read, piece.data() + held, piece.size() - held);
        read += n;
        held += n;
        const std::size_t lastFeed = std::string_view(piece.data() + searched, held - searched).rfind('\n');
        const bool whole = n == 0;
        if (!whole && lastFeed == std::string_view::npos) {
            searched = held;
            continue;
        }
        // At the end of the file the rest is taken whole, so a last line without a line feed is
        // parsed too.
        const std::size_t cut = whole ? held : searched + lastFeed + 1;
        CTextLines reader(std::string_view(piece.data(), cut));
        std::string_view line;
        // Each piece gets a new reader whose positions begin at 0, so pieceStart is added and the
        // line number is carried on from piece to piece.
        while (reader.Next(line))
            ParseLine(line, pieceStart + reader.Start(), ++number);
        if (n == 0)
            break;
        piece.erase(0, cut);
        held -= cut;
        // What is left came after the last line feed, so it holds none and need not be searched
        // again.
        searched = held;
        pieceStart += cut;
    }
}

void CDictdIndex::ParseLine(std::string_view line, std::uint64_t start, std::size_t number)
{
    // Empty lines are skipped here but were already counted, which keeps the line numbers in
    // errors right.
    if (line.empty())
        return;
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    const std::size_t tab3 = tab2 == std::string_view::npos ? tab2 : line.find('\t', tab2 + 1);
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    if (tab2 == std::string_view::npos || !DecodeNumber(line.substr(tab1 + 1, tab2 - tab1 - 1), offset) ||
        !DecodeNumber(line.substr(tab2 + 1, tab3 == std::string_view::npos ? std::string_view::npos : tab3 - tab2 - 1),
                      length) ||
        length > 0xFFFFFFFFu) {
        throw CImportError(Path(), CFilePosition::Line(number), "not an index line (word, tab, offset, tab, length)");
    }
    const std::string_view key = line.substr(0, tab1);
    const bool database = IsDatabaseKey(key);
    utf8 = utf8 || (database && DatabaseField(key) == "utf8");
    anyEntry = anyEntry || !database;
    reach = std::max(reach, offset + length);
    // The start fits in 31 bits because the constructor refuses larger files, which leaves the top
    // bit free for the bookkeeping mark.
    lines.push_back(
        CDictdIndexLine{offset, static_cast<std::uint32_t>(length),
                        static_cast<std::uint32_t>(start) | (database ? CDictdIndexLine::kBookkeeping : 0)});
    if (database && DatabaseField(key) == "short" && titleLine.length == 0)
        titleLine = lines.back();
}

void CDictdIndex::Key(const CDictdIndexLine& line, std::string& key, std::string& original) const
{
    // Lines are short; read on until the line ends, looking only at the
    // bytes each read adds.
    std::string text;
    std::uint64_t at = line.Start();
    for (;;) {
        char buffer[512];
        const std::size_t n = m_file.ReadAt(at, buffer, sizeof buffer);
        const std::size_t end = std::find_if(buffer, buffer + n, [](char c) { return c == '\n' || c == '\r'; }) -
                                buffer;
        text.append(buffer, end);
        at += n;
        // Stops at a line end inside the buffer or at the end of the file; a line of 700 bytes
        // takes two reads.
        if (end < n || n < sizeof buffer)
            break;
    }
    const std::size_t tab1 = text.find('\t');
    key = text.substr(0, tab1);
    const std::size_t tab2 = tab1 == std::string::npos ? tab1 : text.find('\t', tab1 + 1);
    const std::size_t tab3 = tab2 == std::string::npos ? tab2 : text.find('\t', tab2 + 1);
    original = tab3 == std::string::npos ? std::string() : text.substr(tab3 + 1);
}

// Reads and counts everything before the line, so the cost grows with its position. A line at
// start 0 has nothing before it and gets number 1.
std::uint64_t CDictdIndex::LineNumber(const CDictdIndexLine& line) const
{
    std::string before(line.Start(), '\0');
    before.resize(m_file.ReadAt(0, before.data(), before.size()));
    CTextLines lines(before);
    std::string_view skipped;
    while (lines.Next(skipped)) {
    }
    return lines.Number() + 1;
}
