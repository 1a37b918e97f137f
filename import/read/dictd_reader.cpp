#include "dictd_reader.h"

#include "byte_source.h"
#include "dictd_index.h"
#include "entry_window.h"
#include "import_error.h"
#include "known_sources.h"
#include "language_names.h"
#include "read/source_probe.h"
#include "text_encoding.h"
#include "text_lines.h"
#include "text_pieces.h"

#include <algorithm>

namespace {

// No entry of any dictionary comes near this; an index that says more is
// damaged, and believing it would cost that much memory.
const std::uint64_t kMaxEntryLength = 16 << 20;

std::string WithoutSuffix(const std::string& text, std::string_view suffix)
{
    return text.substr(0, text.size() - suffix.size());
}

// A bid for the database with index |index|, if its data file is there too.
CBid DictdBid(int score, const std::string& index)
{
    CBid bid;
    bid.score = score;
    const std::string base = WithoutSuffix(index, ".index");
    for (const char* suffix : {".dict.dz", ".dict"}) {
        if (CSourceProbe::IsRegularFile(base + suffix)) {
            bid.plan.path = index;
            bid.plan.dataPath = base + suffix;
            return bid;
        }
    }
    bid.refusalFile = index;
    bid.refusal = "dictd index without its data file " + base + ".dict.dz or " + base + ".dict";
    return bid;
}

CBid Bid(CSourceProbe& probe)
{
    const std::string& argument = probe.Argument();
    if (argument.ends_with(".index") && CSourceProbe::IsRegularFile(argument))
        return DictdBid(10, argument);
    for (const char* suffix : {".dict.dz", ".dict"}) {
        if (argument.ends_with(suffix) && CSourceProbe::IsRegularFile(argument)) {
            const std::string base = WithoutSuffix(argument, suffix);
            if (CSourceProbe::IsRegularFile(base + ".index"))
                return DictdBid(7, base + ".index");
            // Data alone; a StarDict .ifo beside it bids higher.
            CBid bid;
            bid.score = 3;
            bid.refusalFile = argument;
            bid.refusal = "dictionary data without a dictd .index or StarDict .ifo file beside it";
            return bid;
        }
    }
    if (CSourceProbe::IsRegularFile(argument + ".index"))
        return DictdBid(5, argument + ".index");
    const std::string inFolder = probe.DictdFolder() + "/" + argument + ".index";
    if (argument.find('/') == std::string::npos && CSourceProbe::IsRegularFile(inFolder))
        return DictdBid(4, inFolder);
    return {};
}

std::string FirstTitleLine(std::string_view body)
{
    CTextLines lines(body);
    std::string_view line;
    while (lines.Next(line)) {
        line = Trim(line);
        if (!line.empty() && !IsDatabaseKey(line))
            return std::string(line);
    }
    return {};
}

// The keys of the entry at hand, read from the index when the clean stage
// needs the entry's own key as its headword.
class CIndexKey : public CHeadwordFallback
{
public:
    CIndexKey(const CDictdIndex& index, bool utf8) : m_index(index), m_utf8(utf8) {}
    void Point(const CDictdIndexLine& line) { m_line = &line; }
    std::string Headword() override
    {
        std::string key;
        std::string original;
        m_index.Key(*m_line, key, original);
        return Converted(key);
    }
    // A key as UTF-8: as it is in a UTF-8 database (checked), converted
    // from 8-bit in any other.
    std::string Converted(const std::string& key) const
    {
        if (!m_utf8)
            return Windows1252ToUtf8(key);
        if (!IsValidUtf8(key))
            throw CImportError(m_index.Path(), CFilePosition::Line(m_index.LineNumber(*m_line)),
                               "bad UTF-8 in the key of a UTF-8 database");
        return key;
    }

private:
    const CDictdIndex& m_index;
    bool m_utf8;
    const CDictdIndexLine* m_line = nullptr;
};

// The index lines of one entry: those from |first| on that share its
// offset and length.
std::size_t GroupEnd(const std::vector<CDictdIndexLine, CLargeAllocator<CDictdIndexLine>>& lines, std::size_t first)
{
    std::size_t end = first + 1;
    while (end < lines.size() && lines[end].offset == lines[first].offset && lines[end].length == lines[first].length)
        ++end;
    return end;
}

// An entry read ahead, before its dialect or the order of its senses was
// known: its index lines [first, end) and its body.
struct CHeldEntry
{
    std::size_t first;
    std::size_t end;
    std::string body;
};

// Whether a WikDict database gives the senses of its entries in the
// alphabetical order of their glosses, which says nothing of the senses.
// Databases made from the English, French, Swedish or Polish Wiktionary do
// (eng-fin: 14,026 of 14,485 entries of several senses); those made from
// the German, Finnish or Dutch one keep that Wiktionary's order (deu-fra:
// 41%, what chance gives). Judged from the entries at the start of the
// data, given one after another to Add until it has seen enough.
class CSenseOrderSample
{
public:
    CSenseOrderSample(const CDictdDialect& dialect, bool utf8) : m_dialect(dialect), m_utf8(utf8) {}

    // Weighs the entry whose index lines start at |first|; false once
    // enough were weighed, or the entries are past those judged from.
    bool Add(const CDictdIndexLine& line, std::size_t first, std::string_view body)
    {
        if (!Wants(first))
            return false;
        if (line.Bookkeeping())
            return true;
        if (!m_utf8) {
            m_converted = Windows1252ToUtf8(body);
            body = m_converted;
        } else if (!IsValidUtf8(body)) {
            return true;
        }
        m_entry.Clear();
        m_dialect.readBody(body, m_entry);
        if (m_entry.senses.Size() < 2)
            return true;
        ++m_several;
        bool inOrder = true;
        for (std::size_t s = 1; s < m_entry.senses.Size() && inOrder; ++s)
            inOrder = !(m_entry.senses[s].notes < m_entry.senses[s - 1].notes);
        m_sorted += inOrder ? 1 : 0;
        return Wants(first + 1);
    }

    bool Sorts() const
    {
        // Sorting databases have 88% to 99.5% in order, the others under
        // 46%.
        return m_several >= kFewest && m_sorted * 10 >= m_several * 8;
    }

private:
    bool Wants(std::size_t first) const { return first < kRead && m_several < kEnough; }

    static constexpr std::size_t kEnough = 200;
    static constexpr std::size_t kRead = 20000;
    static constexpr std::size_t kFewest = 20;
    const CDictdDialect& m_dialect;
    bool m_utf8;
    CEntry m_entry;
    std::string m_converted;
    std::size_t m_several = 0;
    std::size_t m_sorted = 0;
};

CSourceInfo Read(const CSourcePlan& plan, CReadContext& context)
{
    const std::string& indexPath = plan.path;
    const std::string& dataPath = plan.dataPath;
    CSourceInfo info;
    std::string name = WithoutSuffix(indexPath, ".index");
    name = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    info.shortName = name.starts_with("freedict-") ? name.substr(9) : name;

    CDictdIndex index(indexPath);
    if (!index.anyEntry)
        throw CImportError(indexPath, "empty index: it lists no entries");
    auto& lines = index.lines;
    // In the order of the data; keys of one entry stay in index order.
    std::sort(lines.begin(), lines.end(), [](const CDictdIndexLine& a, const CDictdIndexLine& b) {
        if (a.offset != b.offset)
            return a.offset < b.offset;
        return a.length != b.length ? a.length < b.length : a.start < b.start;
    });

    // The data is read once, front to back. The title decides how the
    // entries are read, and some databases hold entries before it; a
    // WikDict database's first entries tell whether it sorts the senses.
    // So the entries up to the title, and those the sense order is judged
    // from, are read ahead and held until both are known.
    std::unique_ptr<CByteSource> data = OpenByteSource(dataPath,
                                                       dataPath.ends_with(".dz") || dataPath.ends_with(".gz"));
    CEntryWindow window(*data);
    std::vector<CHeldEntry> held;
    std::size_t ahead = 0;
    // Reads the next entry ahead; false at the end of the lines, and at an
    // entry that cannot be read, which the main pass then reports.
    const auto readAhead = [&] {
        if (ahead >= lines.size() || lines[ahead].length > kMaxEntryLength)
            return false;
        std::string_view body;
        if (!window.Get(lines[ahead].offset, lines[ahead].length, body))
            return false;
        const std::size_t end = GroupEnd(lines, ahead);
        held.push_back({ahead, end, std::string(body)});
        ahead = end;
        return true;
    };
    const std::uint64_t kTitleReach = 1 << 20;
    const CDictdIndexLine& titleLine = index.titleLine;
    if (titleLine.length > 0 && titleLine.offset + titleLine.length <= kTitleReach) {
        while (readAhead()) {
            const CDictdIndexLine& line = lines[held.back().first];
            if (line.offset == titleLine.offset && line.length == titleLine.length) {
                const std::string& body = held.back().body;
                info.title = FirstTitleLine(index.utf8 ? body : Windows1252ToUtf8(body));
                break;
            }
            if (line.offset > titleLine.offset)
                break;
        }
    }
    const CDictdDialect& dialect = DictdDialectOf(name, info.title);
    info.definesWords = dialect.definitionLanguage != nullptr;
    bool unorderedSenses = false;
    if (dialect.mayOrderSensesByGloss) {
        CSenseOrderSample sample(dialect, index.utf8);
        bool more = true;
        for (std::size_t h = 0; more; ++h) {
            if (h == held.size() && !readAhead())
                break;
            more = sample.Add(lines[held[h].first], held[h].first, held[h].body);
        }
        unorderedSenses = sample.Sorts();
    }

    context.sinks[0]->Expect(lines.size());
    CIndexKey keys(index, index.utf8);
    CEntry entry;
    entry.file = &dataPath;
    entry.keepExtras = context.full;
    std::string key;
    std::string original;
    std::string converted;
    std::size_t entries = 0;
    std::size_t nextProgress = 0;
    std::size_t nextHeld = 0;
    // The index lines are visited once, front to back; those done are given
    // back while the texts grow, which keeps the peak of a large import down.
    const std::size_t releaseStep = kLargePageSize / sizeof(CDictdIndexLine);
    std::size_t nextRelease = releaseStep;
    for (std::size_t first = 0; first < lines.size();) {
        if (first >= nextRelease) {
            ReleaseLargePrefix(lines.data(), lines.capacity() * sizeof(CDictdIndexLine),
                               first * sizeof(CDictdIndexLine));
            nextRelease = first + releaseStep;
        }
        if (nextHeld == held.size() && !held.empty()) {
            // The entries read ahead are done: their room goes back.
            std::vector<CHeldEntry>().swap(held);
            nextHeld = 0;
        }
        const std::size_t end = GroupEnd(lines, first);
        const CDictdIndexLine& line = lines[first];
        keys.Point(line);
        if (context.progress && first >= nextProgress) {
            context.progress(data->Consumed());
            nextProgress = first + 4096;
        }
        std::string_view body;
        if (nextHeld < held.size()) {
            body = held[nextHeld++].body;
        } else {
            if (line.length > kMaxEntryLength)
                throw CImportError(indexPath, CFilePosition::Line(index.LineNumber(line)),
                                   "an entry of " + std::to_string(line.length) +
                                       " bytes, more than any dictionary holds");
            if (!window.Get(line.offset, line.length, body)) {
                index.Key(line, key, original);
                throw CImportError(indexPath, CFilePosition::Line(index.LineNumber(line)),
                                   "the entry \"" + key + "\" points past the end of " + dataPath + " (offset " +
                                       std::to_string(line.offset) + " + length " + std::to_string(line.length) +
                                       " > " + std::to_string(window.End()) + " bytes)");
            }
        }
        if (index.utf8) {
            std::size_t bad = 0;
            if (!IsValidUtf8(body, &bad)) {
                index.Key(line, key, original);
                throw CImportError(dataPath, CFilePosition::Byte(line.offset + bad),
                                   "bad UTF-8 in the entry \"" + key + "\" of a UTF-8 database");
            }
        } else {
            converted = Windows1252ToUtf8(body);
            body = converted;
        }

        // Keys are needed only for bookkeeping entries and for entries with
        // other keys; reading them again costs a seek each.
        entry.Clear();
        entry.otherKeysAre = COtherKeys::IndexKeys;
        bool database = false;
        for (std::size_t i = first; i < end; ++i)
            database = database || lines[i].Bookkeeping();
        if (database || end - first > 1) {
            for (std::size_t i = first; i < end; ++i) {
                keys.Point(lines[i]);
                index.Key(lines[i], key, original);
                if (IsDatabaseKey(key) && DatabaseField(key) == "short" && info.title.empty())
                    info.title = FirstTitleLine(body);
                entry.AddKey(keys.Converted(original.empty() ? key : original), CKeyKind::IndexKey);
            }
            keys.Point(line);
        }
        if (database) {
            first = end;
            continue;
        }
        ++entries;
        dialect.readBody(body, entry);
        entry.sensesUnordered = unorderedSenses;
        entry.position = CFilePosition::Byte(line.offset);
        entry.fallback = &keys;
        context.sinks[0]->Add(entry);
        first = end;
    }
    data->Finish(index.reach);
    if (context.progress)
        context.progress(1.0);
    context.stats->entriesRead.emplace_back(indexPath, entries);
    LanguagesFromCodes(info, name);
    LanguagesFromTitle(info);
    if (const char* language = dialect.definitionLanguage; language && info.from.empty())
        info.from = info.to = LanguageNameOfCode(language);
    return info;
}

} // namespace

const CSourceFormat kDictdFormat = {"dictd", false, Bid, Read};
