/*
 * Turns a set of StarDict files into headwords and translations in a CDirectionBuilder.
 * ReadStarDict takes its settings from the .ifo file, loads index and data whole, and walks the
 * index in order: each entry's slice of data is split into typed fields, the text fields into
 * lines, and the stored lines are tied to the word. The vector |blocks| keeps one slot per index
 * entry, null for a skipped one, because synonyms name entries by position; the index must
 * therefore be finished before synonyms are read. A broken index or synonym file throws, while a
 * malformed field only skips its entry.
 */
#include "stardict_reader.h"

#include "file_input.h"
#include "import_error.h"
#include "markup_text.h"
#include "text_encoding.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>

namespace {

// Collects the key=value lines; lines without '=' are passed over and a repeated key keeps its
// last value. The split is at the first '=', so "bookname=a=b" gives the value "a=b".
std::map<std::string, std::string> ParseIfo(const std::string& path)
{
    std::string text = ReadWholeFile(path);
    // The signature is compared at offset 0, where a byte order mark would make it fail.
    StripByteOrderMark(text);
    const char* const kMagic = "StarDict's dict ifo file";
    if (text.compare(0, std::strlen(kMagic), kMagic) != 0)
        throw CImportError(path, "not a StarDict .ifo file (its first line is not \"StarDict's dict ifo file\")");
    std::map<std::string, std::string> values;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = text.find('\n', position);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(position, end - position);
        position = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

// The order of |suffixes| is the order of preference. When no file exists, the error lists each
// path tried if |required| is set; otherwise the empty result tells the caller to do without the
// file.
std::string FirstExisting(const std::string& base, std::initializer_list<const char*> suffixes, bool required,
                          const std::string& ifoPath)
{
    std::string tried;
    for (const char* suffix : suffixes) {
        if (IsRegularFile(base + suffix))
            return base + suffix;
        tried += tried.empty() ? "" : " or ";
        tried += base + suffix;
    }
    if (required)
        throw CImportError(ifoPath, "the StarDict file " + tried + " is missing");
    return {};
}

// The first byte is the most significant: 00 00 01 02 gives 258. |count| may be at most 8 to fit
// the result, and the caller must have checked that this many bytes are there.
std::uint64_t BigEndian(const unsigned char* bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

bool IsTextType(char type)
{
    return type == 'm' || type == 'l' || type == 'w' || type == 'h' || type == 'g' || type == 'x';
}

// Appends the translations of one field of |type| to |out|.
void AddField(char type, std::string_view data, bool full, std::vector<CTranslationText>& out, CImportStats& stats)
{
    if (type == 't' || type == 'y') {
        stats.Count(stats.transformations, "pronunciations left out");
        return;
    }
    if (!IsTextType(type)) {
        stats.Count(stats.transformations, "definition parts that are not text (pictures, sounds, resources) left out");
        return;
    }
    std::string text;
    if (type == 'h')
        text = MarkupToText(data, CMarkup::Html, full, stats);
    else if (type == 'g')
        text = MarkupToText(data, CMarkup::Pango, full, stats);
    else if (type == 'x')
        text = MarkupToText(data, CMarkup::Xdxf, full, stats);
    else
        text.assign(data);
    std::size_t position = 0;
    // The last line moves position to size + 1, which ends the loop. Position equals size for
    // empty text or after a final newline; that gives an empty line, which is dropped below.
    while (position <= text.size()) {
        std::size_t end = text.find('\n', position);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + position, end - position);
        position = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        // Sense numbers: "1. ", "2) ".
        std::size_t digits = 0;
        // At most three digits count, and a space must follow the mark: "12) cat" becomes "cat",
        // while "1984. x" and "3.5 kg" stay whole. A line of only "1. " has already lost its space
        // and stays as "1.".
        while (digits < line.size() && digits < 3 && line[digits] >= '0' && line[digits] <= '9')
            ++digits;
        if (digits > 0 && digits + 1 < line.size() && (line[digits] == '.' || line[digits] == ')') && line[digits + 1] == ' ')
            line.remove_prefix(digits + 2);
        if (!line.empty())
            out.push_back(CTranslationText{std::string(line), "", true});
    }
}

// Splits one entry's data into fields. Returns false when the data is
// malformed (a field runs past the end).
bool ParseDefinition(std::string_view data, const std::string& sameTypes, bool full,
                     std::vector<CTranslationText>& out, CImportStats& stats)
{
    // Takes one field off the front of |data|. Lower-case types end at a zero byte, other types
    // start with a 4-byte big-endian size, and the last field of a declared sequence has neither
    // and takes all that is left.
    auto takeField = [&](char type, bool last, std::string_view& field) {
        if (std::islower(static_cast<unsigned char>(type))) {
            if (last) {
                field = data;
                data = {};
                return true;
            }
            const std::size_t zero = data.find('\0');
            // A missing zero byte is not treated as damage; the field simply runs to the end of
            // the data.
            if (zero == std::string_view::npos) {
                field = data;
                data = {};
                return true;
            }
            field = data.substr(0, zero);
            data.remove_prefix(zero + 1);
            return true;
        }
        if (last) {
            field = data;
            data = {};
            return true;
        }
        if (data.size() < 4)
            return false;
        const std::uint64_t size = BigEndian(reinterpret_cast<const unsigned char*>(data.data()), 4);
        // The size is compared with what follows its own 4 bytes: with 10 bytes left, a field of 6
        // fits and one of 7 is malformed.
        if (size > data.size() - 4)
            return false;
        field = data.substr(4, size);
        data.remove_prefix(4 + size);
        return true;
    };
    std::string_view field;
    // A declared sequence gives the types, so the data holds none: with "tm", the bytes of "a", a
    // zero and "b" give "a" as type t and "b" as type m.
    if (!sameTypes.empty()) {
        for (std::size_t i = 0; i < sameTypes.size(); ++i) {
            if (!takeField(sameTypes[i], i + 1 == sameTypes.size(), field))
                return false;
            AddField(sameTypes[i], field, full, out, stats);
        }
        return true;
    }
    // Without a declared sequence each field begins with its own type byte. The last one is not
    // treated specially, so a sized field must carry its size even at the end.
    while (!data.empty()) {
        const char type = data.front();
        data.remove_prefix(1);
        if (!takeField(type, false, field))
            return false;
        AddField(type, field, full, out, stats);
    }
    return true;
}

} // namespace

CSourceInfo ReadStarDict(const std::string& ifoPath, CDirectionBuilder& out, const CReadOptions& options,
                         CImportStats& stats)
{
    const std::map<std::string, std::string> ifo = ParseIfo(ifoPath);
    // Drops the four characters of ".ifo", which |ifoPath| must end in.
    const std::string base = ifoPath.substr(0, ifoPath.size() - 4);
    const std::string idxPath = FirstExisting(base, {".idx", ".idx.gz"}, true, ifoPath);
    const std::string dictPath = FirstExisting(base, {".dict.dz", ".dict"}, true, ifoPath);
    const std::string synPath = FirstExisting(base, {".syn", ".syn.gz"}, false, ifoPath);
    const auto bits = ifo.find("idxoffsetbits");
    // Offsets in the index are 4 bytes wide unless the .ifo file says 64. Sizes take 4 bytes in
    // both cases.
    const int offsetBytes = bits != ifo.end() && bits->second == "64" ? 8 : 4;
    const auto types = ifo.find("sametypesequence");
    const std::string sameTypes = types == ifo.end() ? "" : types->second;

    const std::string idx = ReadMaybeCompressed(idxPath);
    if (idx.empty())
        throw CImportError(idxPath, "empty index: it lists no entries");
    const std::string dict = ReadMaybeCompressed(dictPath);
    if (options.progress)
        options.progress(0.3);

    std::vector<const char*> blocks;
    std::vector<CTranslationText> translations;
    std::size_t position = 0;
    while (position < idx.size()) {
        const std::size_t zero = idx.find('\0', position);
        // After the word's zero byte an entry needs 8 more bytes with 4-byte offsets, or 12 with
        // 8-byte ones. Checking this first keeps both BigEndian calls inside the index.
        if (zero == std::string::npos || zero + 1 + offsetBytes + 4 > idx.size())
            throw CImportError(idxPath, "truncated index: entry " + std::to_string(blocks.size() + 1) +
                                            " ends before its offset and size");
        std::string word = idx.substr(position, zero - position);
        const auto* numbers = reinterpret_cast<const unsigned char*>(idx.data() + zero + 1);
        const std::uint64_t offset = BigEndian(numbers, offsetBytes);
        const std::uint64_t size = BigEndian(numbers + offsetBytes, 4);
        position = zero + 1 + offsetBytes + 4;
        // The size is compared with the room left after |offset|, because the sum of a large
        // 64-bit offset and the size could wrap around and seem to fit.
        if (offset > dict.size() || size > dict.size() - offset)
            throw CImportError(idxPath, "the entry \"" + word + "\" points past the end of " + dictPath + " (offset " +
                                            std::to_string(offset) + " + size " + std::to_string(size) + " > " +
                                            std::to_string(dict.size()) + " bytes)");
        EnsureUtf8(word, true, idxPath);
        const std::string_view data(dict.data() + offset, size);
        std::size_t bad = 0;
        // A declared sequence with a type outside these letters, such as "mP", is exempt from the
        // check, as binary data need not be valid UTF-8.
        if (!IsValidUtf8(data, &bad) && (sameTypes.empty() || sameTypes.find_first_not_of("mlwhgxty") == std::string::npos))
            throw CImportError(dictPath, "bad UTF-8 in the entry \"" + word + "\" (byte " + std::to_string(offset + bad) +
                                             ") of a UTF-8 source");
        translations.clear();
        const char* block = nullptr;
        // The chain stops at the first step that fails and counts the entry under that reason.
        // Translations are stored before the headword is added because AddHeadword needs the
        // stored block.
        if (!ParseDefinition(data, sameTypes, options.full, translations, stats)) {
            stats.Count(stats.skipped, "damaged definition data");
        } else if (!(block = out.StoreTranslations(translations.data(), translations.size()))) {
            stats.Count(stats.skipped, "no translation");
        } else if (!out.AddHeadword(word, block, CDirectionBuilder::kOwnHeadword)) {
            stats.Count(stats.skipped, "no headword");
            // Clearing the block makes the synonyms of this entry be passed over as well.
            block = nullptr;
        }
        blocks.push_back(block);
        // Reports once per 8192 entries and maps the position in the index onto 0.3 to 0.9, so
        // halfway through gives 0.6.
        if (options.progress && blocks.size() % 8192 == 0)
            options.progress(0.3 + 0.6 * static_cast<double>(position) / static_cast<double>(idx.size()));
    }
    stats.entriesRead.emplace_back(ifoPath, blocks.size());

    if (!synPath.empty()) {
        const std::string syn = ReadMaybeCompressed(synPath);
        position = 0;
        while (position < syn.size()) {
            const std::size_t zero = syn.find('\0', position);
            // Each synonym is a word, its zero byte and a 4-byte entry number, hence 5 bytes from
            // the zero on.
            if (zero == std::string::npos || zero + 5 > syn.size())
                throw CImportError(synPath, "truncated synonym file");
            std::string word = syn.substr(position, zero - position);
            const std::uint64_t index = BigEndian(reinterpret_cast<const unsigned char*>(syn.data() + zero + 1), 4);
            position = zero + 5;
            // Entry numbers start at 0, so with 10 entries 9 is the last valid one. Skipped
            // entries count too, since they also hold a slot.
            if (index >= blocks.size())
                throw CImportError(synPath, "the synonym \"" + word + "\" points past the last entry of " + idxPath);
            EnsureUtf8(word, true, synPath);
            if (blocks[index] && out.AddHeadword(word, blocks[index], CDirectionBuilder::kOtherKey))
                stats.Count(stats.transformations, "synonyms (.syn) made headwords");
        }
    }
    if (options.progress)
        options.progress(1.0);

    CSourceInfo info;
    const auto bookname = ifo.find("bookname");
    info.title = bookname == ifo.end() ? "" : bookname->second;
    const std::size_t slash = base.rfind('/');
    // For a base of "dicts/abc" the short name is "abc"; without a slash the base is used whole.
    info.shortName = slash == std::string::npos ? base : base.substr(slash + 1);
    LanguagesFromTitle(info);
    LanguagesFromCodes(info, info.shortName);
    return info;
}
