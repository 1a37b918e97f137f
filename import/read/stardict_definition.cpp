/*
 * Splits an entry's data into typed fields and turns each text field into senses, one for each
 * line that is not blank. The types come from the given sequence or, when that is empty, from a
 * letter before each field. Senses go straight into the entry, so those of earlier fields remain
 * when a later field is malformed or throws.
 */
#include "stardict_definition.h"

#include "import_error.h"
#include "markup_text.h"
#include "text_encoding.h"
#include "text_lines.h"
#include "text_pieces.h"

#include <cctype>

namespace {

// Bytes 00 00 01 02 give 258. The cast keeps a byte above 127 from being sign-extended where char
// is signed.
std::uint64_t BigEndian32(const char* bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

bool IsTextType(char type)
{
    return type == 'm' || type == 'l' || type == 'w' || type == 'h' || type == 'g' || type == 'x';
}

// Adds the senses of one field of |type| at |offset| of the data.
void ReadField(char type, std::string_view data, std::uint64_t offset, bool full, const CStarDictField& where,
               CEntry& entry, CImportStats& stats)
{
    if (type == 't' || type == 'y') {
        stats.Count(CChange::PronunciationsLeftOut);
        return;
    }
    if (!IsTextType(type)) {
        stats.Count(CChange::NonTextLeftOut);
        return;
    }
    std::string text;
    std::size_t bad = 0;
    // The check comes before the markup is reduced, while positions in the field still match the
    // file: the error adds the entry's offset, the field's and that of the bad byte.
    if (!IsValidUtf8(data, &bad)) {
        // "l" is text in the encoding of the machine that wrote it.
        if (type != 'l')
            throw CImportError(*where.file, CFilePosition::Byte(where.offset + offset + bad),
                               "bad UTF-8 in the entry \"" + std::string(where.word) + "\" of a UTF-8 source");
        // The converted text is held in a local string and the view moved onto it; the last branch
        // below then finds it filled and does not copy it again.
        text = Windows1252ToUtf8(data);
        data = text;
    }
    if (type == 'h')
        text = MarkupToText(data, CMarkup::Html, full, stats);
    else if (type == 'g')
        text = MarkupToText(data, CMarkup::Pango, full, stats);
    else if (type == 'x')
        text = MarkupToText(data, CMarkup::Xdxf, full, stats);
    else if (text.empty())
        text.assign(data);
    CTextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        line = Trim(line);
        if (!line.empty())
            entry.senses.Add().words.Add().text.assign(line);
    }
}

} // namespace

bool ReadStarDictDefinition(std::string_view data, const std::string& sameTypes, bool full, const CStarDictField& where,
                            CEntry& entry, CImportStats& stats)
{
    // Kept because the view shrinks as fields are taken, while offsets are counted from the
    // entry's start.
    const char* const begin = data.data();
    // Takes the next field of |type| off |data|; the last of a
    // sametypesequence runs to the end.
    auto takeField = [&](char type, bool last, std::string_view& field) {
        if (last) {
            field = data;
            data = {};
            return true;
        }
        // Without a NUL the field takes all that is left, which is not an error.
        if (std::islower(static_cast<unsigned char>(type))) {
            const std::size_t zero = data.find('\0');
            field = data.substr(0, zero);
            data.remove_prefix(zero == std::string_view::npos ? data.size() : zero + 1);
            return true;
        }
        if (data.size() < 4)
            return false;
        const std::uint64_t length = BigEndian32(data.data());
        // Subtracting from the size, known to be at least 4 here, avoids a sum that could
        // overflow.
        if (length > data.size() - 4)
            return false;
        field = data.substr(4, length);
        data.remove_prefix(4 + length);
        return true;
    };
    std::string_view field;
    if (!sameTypes.empty()) {
        // With types "tm" and data "kat", NUL, "cat", the first field is "kat" and the last is
        // "cat" at offset 4.
        for (std::size_t i = 0; i < sameTypes.size(); ++i) {
            if (!takeField(sameTypes[i], i + 1 == sameTypes.size(), field))
                return false;
            ReadField(sameTypes[i], field, static_cast<std::uint64_t>(field.data() - begin), full, where, entry, stats);
        }
        return true;
    }
    // No field counts as the last here, so an upper-case one needs its size even at the end. Empty
    // data gives no senses and returns true.
    while (!data.empty()) {
        const char type = data.front();
        data.remove_prefix(1);
        if (!takeField(type, false, field))
            return false;
        ReadField(type, field, static_cast<std::uint64_t>(field.data() - begin), full, where, entry, stats);
    }
    return true;
}
