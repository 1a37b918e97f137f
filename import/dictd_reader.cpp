/*
 * Imports a dictd database in one forward pass over its data. CIndexFile turns the whole index
 * into small records and finds out the encoding; the records are then sorted by offset, because
 * CDataWindow cannot go back. Records with the same offset and length form one entry, whose text
 * is brought to UTF-8, parsed by ParseDictdEntry and stored once, with its headword and other keys
 * all sharing that block. Broken index lines, ranges past the end of the data and bad UTF-8 stop
 * the import with a CImportError.
 */
#include "dictd_reader.h"

#include "dictd_entry.h"
#include "file_input.h"
#include "import_error.h"
#include "large_memory.h"
#include "text_encoding.h"
#include "text_pieces.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace {

// One index line, small so that sorting a million of them is quick. The
// key itself is read again from the file in the few cases it is needed.
struct CIndexLine
{
    std::uint64_t offset;
    std::uint32_t length;
    std::uint32_t line; // where the line starts in the file; top bit: a 00-database key
};

// The bit is free because ParseLine refuses lines that start at 2 GB or later. It has to be masked
// off before the field is used as a file position.
const std::uint32_t kDatabaseFlag = 0x80000000u;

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

// The most significant digit comes first: "BC" is 1 * 64 + 2 = 66. Ten digits make 60 bits, so the
// value cannot overflow. After a failure the value may be half built and must not be used.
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

bool IsDatabaseKey(std::string_view key)
{
    // The minimum of ten characters also lets DatabaseField read key[2] and cut the prefix off, so
    // that function may be called only on keys accepted here.
    if (key.size() < 10 || key[0] != '0')
        return false;
    return key.substr(0, 10) == "00database" || key.substr(0, 12) == "00-database-";
}

// "00databaseshort" and "00-database-short" alike give "short".
std::string_view DatabaseField(std::string_view key)
{
    return key.substr(key[2] == '-' ? 12 : 10);
}

// The index, read front to back once into line records; the text is not
// kept, which halves what a large import holds at its peak.
class CIndexFile
{
public:
    explicit CIndexFile(const std::string& path) : m_path(path)
    {
        CSequentialReader reader(path, false);
        // Index lines take 20 bytes or more; untouched room costs nothing.
        struct stat status;
        if (::stat(path.c_str(), &status) == 0 && status.st_size > 0)
            lines.reserve(static_cast<std::size_t>(status.st_size) / 20);
        // Holds the line a read broke off in the middle, with pendingStart as the file position of
        // its first byte. Both must advance together, or Key would later seek to the wrong place.
        std::string pending;
        std::uint64_t pendingStart = 0;
        char buffer[1 << 16];
        std::size_t number = 0;
        for (;;) {
            const std::size_t n = reader.Read(buffer, sizeof buffer);
            if (n == 0)
                break;
            pending.append(buffer, n);
            std::size_t position = 0;
            for (;;) {
                const std::size_t end = pending.find('\n', position);
                if (end == std::string::npos)
                    break;
                ParseLine(std::string_view(pending).substr(position, end - position), pendingStart + position, ++number);
                position = end + 1;
            }
            // Finished lines are removed once per read rather than one by one, which would move
            // the remaining text for every line.
            pending.erase(0, position);
            pendingStart += position;
        }
        // The last line may lack a newline.
        if (!pending.empty())
            ParseLine(pending, pendingStart, ++number);
        // This second handle serves the random reads of Key. It is opened last because the
        // destructor does not run when the constructor throws, so an error in ParseLine leaves no
        // open file behind.
        m_file = std::fopen(path.c_str(), "rb");
        if (!m_file)
            throw CImportError(path, ErrnoText());
    }
    ~CIndexFile()
    {
        if (m_file)
            std::fclose(m_file);
    }
    // A copy would close the same file handle a second time.
    CIndexFile(const CIndexFile&) = delete;
    CIndexFile& operator=(const CIndexFile&) = delete;

    std::vector<CIndexLine, CLargeAllocator<CIndexLine>> lines;
    // Set by a bookkeeping key that may stand anywhere in the index, so it is final only once the
    // constructor has finished.
    bool utf8 = false;
    bool anyEntry = false;

    // The key of |line| and its original spelling from a fourth column
    // (empty when there is none), read again from the file.
    void Key(const CIndexLine& line, std::string& key, std::string& original)
    {
        std::string text;
        char buffer[4096];
        if (std::fseek(m_file, static_cast<long>(line.line & ~kDatabaseFlag), SEEK_SET) != 0)
            throw CImportError(m_path, "cannot read again: " + ErrnoText());
        // A line longer than the buffer arrives in several pieces, which are joined until the
        // newline or the end of the file.
        while (std::fgets(buffer, sizeof buffer, m_file)) {
            text += buffer;
            if (!text.empty() && text.back() == '\n')
                break;
        }
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        const std::size_t tab1 = text.find('\t');
        key = text.substr(0, tab1);
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : text.find('\t', tab1 + 1);
        const std::size_t tab3 = tab2 == std::string::npos ? tab2 : text.find('\t', tab2 + 1);
        original = tab3 == std::string::npos ? std::string() : text.substr(tab3 + 1);
    }

private:
    void ParseLine(std::string_view line, std::uint64_t start, std::size_t number)
    {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Blank lines are skipped, but the caller has already counted them, so line numbers in
        // error messages match the file.
        if (line.empty())
            return;
        if (start >= kDatabaseFlag)
            throw CImportError(m_path, "index larger than 2 GB");
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        const std::size_t tab3 = tab2 == std::string_view::npos ? tab2 : line.find('\t', tab2 + 1);
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
        // The test for the second tab must come first, as the substr calls rely on both tabs being
        // there. The length is limited because the record keeps it in 32 bits.
        if (tab2 == std::string_view::npos || !DecodeNumber(line.substr(tab1 + 1, tab2 - tab1 - 1), offset) ||
            !DecodeNumber(line.substr(tab2 + 1, tab3 == std::string_view::npos ? std::string_view::npos : tab3 - tab2 - 1),
                          length) ||
            length > 0xFFFFFFFFu) {
            throw CImportError(m_path, "line " + std::to_string(number) +
                                           " is not an index line (word, tab, offset, tab, length)");
        }
        const std::string_view key = line.substr(0, tab1);
        const bool database = IsDatabaseKey(key);
        utf8 = utf8 || (database && DatabaseField(key) == "utf8");
        anyEntry = anyEntry || !database;
        lines.push_back(CIndexLine{offset, static_cast<std::uint32_t>(length),
                                   static_cast<std::uint32_t>(start) | (database ? kDatabaseFlag : 0)});
    }

    std::string m_path;
    std::FILE* m_file = nullptr;
};

// The data of the current entry, from a window over the decompressed data
// that moves forward only.
class CDataWindow
{
public:
    explicit CDataWindow(CSequentialReader& reader) : m_reader(reader) {}

    // The bytes [offset, offset + length); offsets never go down between
    // calls. Returns false when the data ends first.
    bool Get(std::uint64_t offset, std::uint64_t length, std::string_view& bytes)
    {
        // Bytes before |offset| are no longer needed; dropping them once
        // they are most of the window keeps the moves short.
        if (offset > m_start) {
            // The offset may lie beyond everything read so far, hence the cap at the window's
            // size. The window is then emptied and the loop below reads through the gap.
            const std::size_t drop = static_cast<std::size_t>(std::min<std::uint64_t>(offset - m_start, m_size));
            if (drop >= kStep && drop >= m_size / 2) {
                // With 524288 bytes held and an offset of 300000, the last 224288 bytes move to
                // the front. The two ranges may overlap, which memcpy does not allow.
                std::memmove(m_data.get(), m_data.get() + drop, m_size - drop);
                m_size -= drop;
                m_start += drop;
            }
        }
        while (m_start + m_size < offset + length) {
            Reserve(m_size + kStep);
            const std::size_t n = m_reader.Read(m_data.get() + m_size, kStep);
            // What was read stays in the window, so Size still gives the right total after a
            // failure.
            if (n == 0)
                return false;
            m_size += n;
        }
        // The view points into the window's own buffer and holds only until the next call of Get
        // or Size, which may move, overwrite or replace it.
        bytes = std::string_view(m_data.get() + (offset - m_start), static_cast<std::size_t>(length));
        return true;
    }

    // The size of the whole data, reading to its end.
    std::uint64_t Size()
    {
        // Get may never have been called, in which case there is no buffer yet.
        Reserve(kStep);
        std::uint64_t size = m_start + m_size;
        // Reads over the window's contents, so views handed out by Get are lost. Afterwards the
        // window is empty and placed at the end, and a repeated call gives the same total.
        while (const std::size_t n = m_reader.Read(m_data.get(), kStep))
            size += n;
        m_size = 0;
        m_start = size;
        return size;
    }

private:
    void Reserve(std::size_t capacity)
    {
        if (capacity <= m_capacity)
            return;
        // Doubling keeps the number of copies small when one long entry makes the window grow step
        // by step.
        const std::size_t grown = std::max(capacity, m_capacity * 2);
        auto data = std::make_unique_for_overwrite<char[]>(grown);
        if (m_size)
            std::memcpy(data.get(), m_data.get(), m_size);
        m_data = std::move(data);
        m_capacity = grown;
    }

    static const std::size_t kStep = 1 << 18;
    CSequentialReader& m_reader;
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity = 0;
    // The first valid byte of the buffer lies at m_start in the data, so m_start + m_size is the
    // number of bytes read so far.
    std::size_t m_size = 0;
    std::uint64_t m_start = 0;
};

std::string FirstTitleLine(std::string_view body)
{
    std::size_t position = 0;
    while (position < body.size()) {
        std::size_t end = body.find('\n', position);
        if (end == std::string_view::npos)
            end = body.size();
        std::string_view line = body.substr(position, end - position);
        position = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.remove_suffix(1);
        // A bookkeeping entry may repeat its key as its first line; that line is passed over to
        // reach the title.
        if (!line.empty() && !IsDatabaseKey(line))
            return std::string(line);
    }
    return {};
}

} // namespace

CSourceInfo ReadDictd(const std::string& indexPath, const std::string& dataPath, CDirectionBuilder& out,
                      const CReadOptions& options, CImportStats& stats)
{
    CSourceInfo info;
    // The path must end in ".index", as only the length is taken off. "dir/freedict-eng-deu.index"
    // gives the name "freedict-eng-deu" and the short name "eng-deu".
    std::string name = indexPath.substr(0, indexPath.size() - std::strlen(".index"));
    const std::size_t slash = name.rfind('/');
    name = slash == std::string::npos ? name : name.substr(slash + 1);
    info.shortName = name.compare(0, 9, "freedict-") == 0 ? name.substr(9) : name;

    CIndexFile index(indexPath);
    auto& lines = index.lines;
    const bool utf8 = index.utf8;
    if (!index.anyEntry)
        throw CImportError(indexPath, "empty index: it lists no entries");
    std::string key;
    std::string original;

    out.Reserve(lines.size());
    // In the order of the data; keys of one entry stay in index order.
    std::sort(lines.begin(), lines.end(), [](const CIndexLine& a, const CIndexLine& b) {
        if (a.offset != b.offset)
            return a.offset < b.offset;
        // The position in the index settles ties, since std::sort does not keep equal elements in
        // order. The flag bit takes part, which puts bookkeeping keys behind ordinary ones of the
        // same range.
        return a.length != b.length ? a.length < b.length : a.line < b.line;
    });

    CSequentialReader reader(dataPath, EndsWith(dataPath, ".dz") || EndsWith(dataPath, ".gz"));
    CDataWindow window(reader);
    CDictdEntry entry;
    std::string converted;
    std::vector<std::string> keys;
    std::size_t entries = 0;
    std::size_t nextProgress = 0;

    // The index lines are visited once, front to back; those done are given
    // back while the texts grow, which keeps the peak of a large import down.
    const std::size_t releaseStep = kLargePageSize / sizeof(CIndexLine);
    std::size_t nextRelease = releaseStep;
    for (std::size_t first = 0; first < lines.size();) {
        if (first >= nextRelease) {
            // Records before first are given up here, so nothing further on may read them again.
            ReleaseLargePrefix(lines.data(), lines.capacity() * sizeof(CIndexLine), first * sizeof(CIndexLine));
            nextRelease = first + releaseStep;
        }
        std::size_t end = first + 1;
        // Sorting has put the keys of one entry side by side, so the group runs from first up to
        // end.
        while (end < lines.size() && lines[end].offset == lines[first].offset && lines[end].length == lines[first].length)
            ++end;
        if (options.progress && first >= nextProgress) {
            options.progress(reader.Consumed());
            nextProgress = first + 4096;
        }
        std::string_view body;
        if (!window.Get(lines[first].offset, lines[first].length, body)) {
            // Reads the rest of the data just to name its true size in the message. The body is
            // not usable after this.
            const std::uint64_t size = window.Size();
            index.Key(lines[first], key, original);
            throw CImportError(indexPath, "the entry \"" + std::string(key) + "\" points past the end of " +
                                              dataPath + " (offset " + std::to_string(lines[first].offset) +
                                              " + length " + std::to_string(lines[first].length) + " > " +
                                              std::to_string(size) + " bytes)");
        }
        if (utf8) {
            std::size_t bad = 0;
            if (!IsValidUtf8(body, &bad)) {
                index.Key(lines[first], key, original);
                throw CImportError(dataPath, "bad UTF-8 in the entry \"" + std::string(key) + "\" (byte " +
                                                 std::to_string(lines[first].offset + bad) + ") of a UTF-8 database");
            }
        } else {
            // The converted text is declared outside the loop and outlives this block, so the view
            // in body stays valid until the next entry.
            converted = EightBitToUtf8(body);
            body = converted;
        }

        // Keys are needed only for bookkeeping entries and for entries with
        // other keys; reading them again costs a seek each.
        keys.clear();
        bool database = false;
        for (std::size_t i = first; i < end; ++i)
            database = database || (lines[i].line & kDatabaseFlag) != 0;
        if (database || end - first > 1) {
            for (std::size_t i = first; i < end; ++i) {
                index.Key(lines[i], key, original);
                // The title has to be taken before the group is skipped below, as this is the only
                // use made of a bookkeeping entry's text.
                if (IsDatabaseKey(key) && DatabaseField(key) == "short")
                    info.title = FirstTitleLine(body);
                const std::string& spelling = original.empty() ? key : original;
                keys.push_back(utf8 ? spelling : EightBitToUtf8(spelling));
            }
        }
        if (database) {
            first = end;
            continue;
        }

        ++entries;
        ParseDictdEntry(body, options.full, entry, stats);
        // An entry whose first line yields no headword is filed under its first index key instead.
        if (entry.headword.empty()) {
            index.Key(lines[first], key, original);
            entry.headword = utf8 ? key : EightBitToUtf8(key);
        }
        const char* block = out.StoreTranslations(entry.translations.data(), entry.translations.size());
        // Without a stored block there is nothing for a headword to point to, so the other keys
        // are passed over too.
        if (!block) {
            stats.Count(stats.skipped, "no translation");
        } else if (!out.AddHeadword(entry.headword, block, CDirectionBuilder::kOwnHeadword)) {
            stats.Count(stats.skipped, "no headword");
        } else if (keys.size() > 1) {
            // The entry's own key is among the keys and must not be added twice. The loose
            // comparison recognises it despite case or punctuation: "E-mail" and "email" are both
            // "email".
            const std::string own = LooseKey(entry.headword);
            for (const std::string& key : keys) {
                if (LooseKey(key) != own && out.AddHeadword(key, block, CDirectionBuilder::kOtherKey))
                    stats.Count(stats.transformations, "other index keys (abbreviations, forms) made headwords");
            }
        }
        first = end;
    }
    // Reading to the end checks the rest of the compressed data and its
    // checksum as well.
    window.Size();
    if (options.progress)
        options.progress(1.0);
    // Counts entries, not index lines: several keys of one entry count once, bookkeeping is left
    // out, and entries skipped for lack of a translation or headword are included.
    stats.entriesRead.emplace_back(indexPath, entries);
    LanguagesFromTitle(info);
    LanguagesFromCodes(info, name);
    return info;
}
