/*
 * Recognises a StarDict dictionary by its file names and turns it into entries for the first sink.
 * Bid settles on the .ifo path; Read parses that file, finds the files beside it, and loads the
 * index and synonym lists whole, since its records keep positions into those texts. The declared
 * counts and sizes are checked before an entry is filed. Definitions are then taken in offset
 * order through one window over the data, each going to a dialect reader or to the general one.
 * The source info is put together last, from the name, the title and the dialect.
 */
#include "stardict_reader.h"

#include "byte_source.h"
#include "entry_window.h"
#include "file_access.h"
#include "import_error.h"
#include "known_sources.h"
#include "language_names.h"
#include "notation/sense_numbers.h"
#include "read/source_probe.h"
#include "stardict_definition.h"
#include "text_encoding.h"
#include "text_lines.h"
#include "text_pieces.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

const char* const kMagic = "StarDict's dict ifo file";
// An .ifo file is a few lines.
const std::uint64_t kMaxIfoSize = 1 << 20;
// StarDict words are shorter than 256 bytes; with its NUL and index a
// synonym takes at most this much of the .syn file.
const std::uint64_t kMaxSynonymRecord = 256 + 1 + 4;
// As for dictd: no definition comes near this.
const std::uint64_t kMaxDefinition = 16 << 20;

// A general StarDict definition is lines of text, each a sense, which may
// be numbered ("1. "): the number says nothing a line does not.
void LeaveOutSenseNumbers(CEntry& entry)
{
    for (CSense& sense : entry.senses)
        for (CEntryWord& word : sense.words)
            word.text.erase(0, SenseNumberLength(word.text));
}

// The score falls as the argument gets less explicit: 10 for the .ifo itself, 8 for a .dict or
// .dict.dz with an .ifo beside it, 6 for a name that needs .ifo added. In each case the plan's
// path is the .ifo file; when nothing matches, the bid keeps its defaults.
CBid Bid(CSourceProbe& probe)
{
    const std::string& argument = probe.Argument();
    CBid bid;
    if (argument.ends_with(".ifo") && CSourceProbe::IsRegularFile(argument)) {
        bid.score = 10;
        bid.plan.path = argument;
        return bid;
    }
    for (const char* suffix : {".dict.dz", ".dict"}) {
        const std::string base = argument.substr(0, argument.size() - std::string_view(suffix).size());
        if (argument.ends_with(suffix) && CSourceProbe::IsRegularFile(argument) &&
            CSourceProbe::IsRegularFile(base + ".ifo")) {
            bid.score = 8;
            bid.plan.path = base + ".ifo";
            return bid;
        }
    }
    if (CSourceProbe::IsRegularFile(argument + ".ifo")) {
        bid.score = 6;
        bid.plan.path = argument + ".ifo";
    }
    return bid;
}

using CIfo = std::map<std::string, std::string, std::less<>>;

CIfo ParseIfo(const std::string& path)
{
    std::string text = ReadWholeFile(path, kMaxIfoSize, "a StarDict .ifo file");
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    if (!text.starts_with(kMagic))
        throw CImportError(path, "not a StarDict .ifo file (its first line is not \"StarDict's dict ifo file\")");
    CIfo values;
    CTextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        // Lines without an equals sign are passed over, and a key given twice keeps its last
        // value. Only the first equals sign splits, so a value may hold others.
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos)
            values[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
    }
    return values;
}

// The number the .ifo gives for |key|; throws when it is missing or no
// number and |required|, else returns |fallback| then.
std::uint64_t IfoNumber(const CIfo& ifo, const char* key, bool required, const std::string& path)
{
    const auto value = ifo.find(key);
    std::uint64_t number = 0;
    if (value == ifo.end()) {
        if (required)
            throw CImportError(path, std::string("no ") + key + " line, which a StarDict .ifo file must have");
        return 0;
    }
    const std::string& text = value->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first non-digit without an error, so "12x" would pass as 12 but for
    // the test of the end; an empty value or one over 64 bits sets the error.
    if (error != std::errc() || end != text.data() + text.size())
        throw CImportError(path, std::string(key) + " is not a number: \"" + text + "\"");
    return number;
}

// Tries the suffixes in the order given, so the first listed wins when several files exist. When
// none does, it throws with the paths it tried, or returns an empty string if the file is
// optional.
std::string FirstExisting(const std::string& base, std::initializer_list<const char*> suffixes, bool required,
                          const std::string& ifoPath)
{
    std::string tried;
    for (const char* suffix : suffixes) {
        if (CSourceProbe::IsRegularFile(base + suffix))
            return base + suffix;
        tried += tried.empty() ? "" : " or ";
        tried += base + suffix;
    }
    if (required)
        throw CImportError(ifoPath, "the StarDict file " + tried + " is missing");
    return {};
}

std::uint64_t BigEndian(const char* bytes, int count)
{
    std::uint64_t value = 0;
    // Each byte goes through unsigned char so that values from 0x80 up are not sign-extended: 00
    // 00 01 2C gives 1 * 256 + 44 = 300.
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

// A whole .idx or .syn file, inflated when it is gzip, of at most |limit|
// bytes.
std::string ReadListFile(const std::string& path, std::uint64_t limit, const std::string& what)
{
    if (path.ends_with(".gz"))
        return InflateWholeFile(path, limit, what);
    return ReadWholeFile(path, limit, what.c_str());
}

// One entry of the .idx file.
struct CIdxRecord
{
    std::uint64_t offset;
    std::uint32_t size;
    // Where its word starts in the .idx text; its number in the file.
    std::uint32_t word;
    // Synonyms refer to this number, so it stays with the record when Read sorts a copy by offset.
    std::uint32_t number;
};

// One synonym: the number of its entry and where its word starts.
struct CSynonym
{
    std::uint32_t entry;
    std::uint32_t word;
};

// The word at |at| of a list file, checked as UTF-8.
std::string_view WordAt(const std::string& text, std::size_t at, const std::string& path)
{
    // Built from a bare pointer, so the word runs to the next NUL; Read has already found that NUL
    // for each position it stores.
    const std::string_view word(text.data() + at);
    std::size_t bad = 0;
    if (!IsValidUtf8(word, &bad))
        throw CImportError(path, CFilePosition::Byte(at + bad), "bad UTF-8 in a word of a UTF-8 source");
    return word;
}

CSourceInfo Read(const CSourcePlan& plan, CReadContext& context)
{
    const std::string& ifoPath = plan.path;
    const CIfo ifo = ParseIfo(ifoPath);
    // Bid plans only paths that end in ".ifo", so four characters come off: "dir/eng-deu.ifo"
    // gives "dir/eng-deu".
    const std::string base = ifoPath.substr(0, ifoPath.size() - 4);
    const std::string idxPath = FirstExisting(base, {".idx", ".idx.gz"}, true, ifoPath);
    const std::string dictPath = FirstExisting(base, {".dict.dz", ".dict"}, true, ifoPath);
    const std::string synPath = FirstExisting(base, {".syn", ".syn.gz"}, false, ifoPath);
    const auto bits = ifo.find("idxoffsetbits");
    const int offsetBytes = bits != ifo.end() && bits->second == "64" ? 8 : 4;
    const auto types = ifo.find("sametypesequence");
    const std::string sameTypes = types == ifo.end() ? "" : types->second;
    const std::uint64_t wordCount = IfoNumber(ifo, "wordcount", true, ifoPath);
    const std::uint64_t idxSize = IfoNumber(ifo, "idxfilesize", true, ifoPath);

    const std::string idx = ReadListFile(idxPath, idxSize, "the idxfilesize its .ifo file gives");
    if (idx.empty())
        throw CImportError(idxPath, "empty index: it lists no entries");
    // Records keep word positions in 32 bits, which a larger index would overflow.
    if (idx.size() > 0xFFFFFFFFu)
        throw CImportError(idxPath, "larger than 4 GiB");
    std::vector<CIdxRecord> records;
    // A one-letter word, its NUL, a 4-byte offset and a 4-byte size make 10 bytes. The cap keeps
    // an overstated wordcount from reserving memory far beyond what the file can fill.
    records.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(wordCount, idx.size() / 10)));
    std::uint64_t reach = 0;
    for (std::size_t position = 0; position < idx.size();) {
        // With 4-byte offsets, "cat" at position 0 has its NUL at 3, its offset at 4 to 7 and its
        // size at 8 to 11, so the next record starts at 3 + 1 + 4 + 4 = 12.
        const std::size_t zero = idx.find('\0', position);
        if (zero == std::string::npos || zero + 1 + offsetBytes + 4 > idx.size())
            throw CImportError(idxPath, CFilePosition::Byte(position),
                               "truncated index: entry " + std::to_string(records.size() + 1) +
                                   " ends before its offset and size");
        const std::uint64_t offset = BigEndian(idx.data() + zero + 1, offsetBytes);
        const std::uint64_t size = BigEndian(idx.data() + zero + 1 + offsetBytes, 4);
        records.push_back(CIdxRecord{offset, static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(position),
                                     static_cast<std::uint32_t>(records.size())});
        // The furthest end of a definition, handed to Finish after the last entry. A sum past 64
        // bits is held at the maximum, as it would otherwise wrap to a small number.
        reach = std::max(reach, size > UINT64_MAX - offset ? UINT64_MAX : offset + size);
        position = zero + 1 + offsetBytes + 4;
    }
    if (idx.size() != idxSize)
        throw CImportError(idxPath, "holds " + std::to_string(idx.size()) + " bytes where its .ifo file says " +
                                        std::to_string(idxSize) + " (idxfilesize)");
    if (records.size() != wordCount)
        throw CImportError(idxPath, "lists " + std::to_string(records.size()) + " entries where its .ifo file says " +
                                        std::to_string(wordCount) + " (wordcount)");

    std::string syn;
    std::vector<CSynonym> synonyms;
    if (!synPath.empty()) {
        const std::uint64_t synCount = IfoNumber(ifo, "synwordcount", true, ifoPath);
        syn = ReadListFile(synPath, synCount * kMaxSynonymRecord, "more than its .ifo file's synwordcount allows");
        for (std::size_t position = 0; position < syn.size();) {
            const std::size_t zero = syn.find('\0', position);
            if (zero == std::string::npos || zero + 5 > syn.size())
                throw CImportError(synPath, CFilePosition::Byte(position), "truncated synonym file");
            const std::uint64_t entry = BigEndian(syn.data() + zero + 1, 4);
            if (entry >= records.size())
                throw CImportError(synPath, CFilePosition::Byte(position),
                                   "the synonym \"" + syn.substr(position, zero - position) +
                                       "\" points past the last entry of " + idxPath);
            synonyms.push_back(CSynonym{static_cast<std::uint32_t>(entry), static_cast<std::uint32_t>(position)});
            position = zero + 5;
        }
        if (synonyms.size() != synCount)
            throw CImportError(synPath, "lists " + std::to_string(synonyms.size()) +
                                            " synonyms where its .ifo file says " + std::to_string(synCount) +
                                            " (synwordcount)");
        // The binary search in the entry loop needs this order; a stable sort keeps the synonyms
        // of one entry as the file lists them.
        std::stable_sort(synonyms.begin(), synonyms.end(),
                         [](const CSynonym& a, const CSynonym& b) { return a.entry < b.entry; });
    }

    // Definitions are read, and entries filed, in the order of their
    // offsets, so that the data is passed once; StarDict's tools write them
    // in the order of the .idx file.
    std::vector<CIdxRecord> byOffset = records;
    // Records with equal offsets stay in index order.
    std::stable_sort(byOffset.begin(), byOffset.end(),
                     [](const CIdxRecord& a, const CIdxRecord& b) { return a.offset < b.offset; });
    context.sinks[0]->Expect(records.size() + synonyms.size());
    std::unique_ptr<CByteSource> data = OpenByteSource(dictPath,
                                                       dictPath.ends_with(".dz") || dictPath.ends_with(".gz"));
    CEntryWindow window(*data);
    CEntry entry;
    entry.file = &dictPath;
    const std::size_t slash = base.rfind('/');
    const std::string name = slash == std::string::npos ? base : base.substr(slash + 1);
    const auto bookname = ifo.find("bookname");
    const std::string title = bookname == ifo.end() ? "" : bookname->second;
    // Dialects with rules of their own read Pango markup.
    const CStarDictDialect& known = StarDictDialectOf(name, title);
    // A dialect's reader is used only when the definitions are a single Pango field; a null here
    // sends the entries to the general reader.
    const auto readEntry = sameTypes == "g" ? known.readEntry : nullptr;
    std::size_t done = 0;
    for (const CIdxRecord& record : byOffset) {
        const std::string_view word = WordAt(idx, record.word, idxPath);
        // Checked before the window is asked for the data, since a damaged 32-bit size could claim
        // almost 4 GiB.
        if (record.size > kMaxDefinition)
            throw CImportError(idxPath, CFilePosition::Byte(record.word),
                               "the entry \"" + std::string(word) + "\" has " + std::to_string(record.size) +
                                   " bytes, more than any dictionary holds");
        std::string_view definition;
        if (!window.Get(record.offset, record.size, definition))
            throw CImportError(idxPath, CFilePosition::Byte(record.word),
                               "the entry \"" + std::string(word) + "\" points past the end of " + dictPath +
                                   " (offset " + std::to_string(record.offset) + " + size " +
                                   std::to_string(record.size) + " > " + std::to_string(window.End()) + " bytes)");
        // One entry object serves the whole loop, so what the last definition left must go before
        // the keys are set. The headword is the plain index word at first; a dialect reader may
        // replace it.
        entry.Clear();
        entry.headword.assign(word);
        entry.otherKeysAre = COtherKeys::Synonyms;
        entry.position = CFilePosition::Byte(record.offset);
        // The search goes by index number, not by the loop's order. With synonyms for entries 2,
        // 5, 5 and 9, number 5 lands on the second element and two keys are added; number 3 lands
        // there too and adds none.
        auto synonym = std::lower_bound(synonyms.begin(), synonyms.end(), record.number,
                                        [](const CSynonym& s, std::uint32_t number) { return s.entry < number; });
        for (; synonym != synonyms.end() && synonym->entry == record.number; ++synonym)
            entry.AddKey(std::string(WordAt(syn, synonym->word, synPath)), CKeyKind::Synonym);
        if (readEntry) {
            // The general reader checks its text fields one by one; a dialect definition is text
            // throughout, so it is checked whole here.
            std::size_t bad = 0;
            if (!IsValidUtf8(definition, &bad))
                throw CImportError(dictPath, CFilePosition::Byte(record.offset + bad),
                                   "bad UTF-8 in the entry \"" + std::string(word) + "\" of a UTF-8 source");
            readEntry(word, definition, context.full, entry, *context.stats);
            context.sinks[0]->Add(entry);
        } else if (!ReadStarDictDefinition(definition, sameTypes, context.full, {&dictPath, record.offset, word}, entry,
                                           *context.stats)) {
            // A malformed definition costs its own entry and is counted, while a bad index record
            // ends the import.
            context.stats->Skip(CSkipReason::DamagedDefinition);
        } else {
            LeaveOutSenseNumbers(entry);
            context.sinks[0]->Add(entry);
        }
        if (context.progress && ++done % 8192 == 0)
            context.progress(data->Consumed());
    }
    data->Finish(reach);
    if (context.progress)
        context.progress(1.0);
    context.stats->entriesRead.emplace_back(ifoPath, records.size());

    CSourceInfo info;
    info.title = title;
    info.shortName = name;
    // The name comes first because both calls fill only empty fields: codes as in "eng-deu"
    // outrank the title, which is the fallback.
    LanguagesFromCodes(info, info.shortName);
    LanguagesFromTitle(info);
    // A dialect that states its definition language overrides both sides, even when the name or
    // title has filled them. If the general reader was used, this is skipped and definesWords
    // stays false.
    if (const char* language = readEntry ? known.definitionLanguage : nullptr) {
        info.definesWords = true;
        info.from = info.to = LanguageNameOfCode(language);
    }
    return info;
}

} // namespace

const CSourceFormat kStarDictFormat = {"StarDict", false, Bid, Read};
