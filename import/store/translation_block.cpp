/*
 * Writes and reads the store's blocks as flat bytes. A block is built front to back with
 * AppendBlockHead, then AppendBlockItem for each line and AppendBlockWord for its words; none of
 * them writes the closing 0 byte, so the caller has to. Reading walks the same layout with bare
 * pointers and no end check. The views and pointers it hands out lead into the block, which must
 * stay in place while they are used.
 */
#include "translation_block.h"

#include <cstring>

namespace {

// The top bit of a byte says that another follows: 300 becomes 0xAC 0x02, and 0 still takes one
// byte. LengthSize has to count the same bytes.
void AppendLength(std::string& out, std::size_t length)
{
    while (length >= 0x80) {
        out += static_cast<char>(0x80 | (length & 0x7F));
        length >>= 7;
    }
    out += static_cast<char>(length);
}

std::size_t ReadLength(const char*& at)
{
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return length;
    }
}

std::size_t LengthSize(std::size_t length)
{
    std::size_t size = 1;
    for (; length >= 0x80; length >>= 7)
        ++size;
    return size;
}

constexpr std::size_t kPointsElsewhere = 1;
constexpr std::size_t kEvidenceKept = 2;

// Only the head tells whether lines carry facts, so each item passes |evidenceKept| on to the next
// read. At the closing 0 |next| stays null: NextBlockItem must not be called on that item.
CBlockItem ReadItemAt(const char* at, bool evidenceKept)
{
    CBlockItem item{*at, {}, 0, nullptr, 0, 0, nullptr, evidenceKept, nullptr};
    if (item.kind == 0)
        return item;
    ++at;
    const std::size_t textLength = ReadLength(at);
    item.text = std::string_view(at, textLength);
    at += textLength + 1;
    if (evidenceKept) {
        item.wealth = static_cast<std::uint32_t>(ReadLength(at));
        item.evidenceCount = ReadLength(at);
        item.evidence = at;
        // Two numbers a word, offset and length, skipped here to find what follows them.
        for (std::size_t i = 0; i < 2 * item.evidenceCount; ++i)
            ReadLength(at);
    }
    if (item.kind == kTranslationLine) {
        item.wordCount = ReadLength(at);
        item.words = at;
        for (std::size_t i = 0; i < item.wordCount; ++i)
            at = ReadBlockWord(at).next;
    }
    item.next = at;
    return item;
}

} // namespace

CBlockItem FirstBlockItem(const char* block)
{
    const char* at = block;
    const std::size_t head = ReadLength(at);
    return ReadItemAt(at, (head & kEvidenceKept) != 0);
}

CBlockItem NextBlockItem(const CBlockItem& item)
{
    return ReadItemAt(item.next, item.evidenceKept);
}

CBlockHead ReadBlockHead(const char* block)
{
    const char* at = block;
    const std::size_t flags = ReadLength(at);
    // A head of 23 has both flags set and an opening of 23 >> 2 = 5 bytes.
    CBlockHead head{(flags & kPointsElsewhere) != 0, {}};
    const CBlockItem first = ReadItemAt(at, (flags & kEvidenceKept) != 0);
    if (first.kind == kTranslationLine)
        head.opening = first.text.substr(0, flags >> 2);
    return head;
}

CBlockWord ReadBlockWord(const char* at)
{
    CBlockWord word;
    const std::size_t textLength = ReadLength(at);
    word.text = std::string_view(at, textLength);
    at += textLength + 1;
    const std::size_t leadLength = ReadLength(at);
    word.lead = std::string_view(at, leadLength);
    word.next = at + leadLength;
    return word;
}

std::string_view ReadEvidenceWord(const CBlockItem& item, const char*& at)
{
    // Read in a statement of its own, since the order of two reads among a call's arguments is not
    // fixed.
    const std::size_t offset = ReadLength(at);
    return item.text.substr(offset, ReadLength(at));
}

void AppendBlockHead(std::string& out, const CLineFacts& first, bool evidence)
{
    AppendLength(out, (std::size_t(first.openingLength) << 2) | (first.pointsElsewhere ? kPointsElsewhere : 0) |
                          (evidence ? kEvidenceKept : 0));
}

void AppendBlockItem(std::string& out, char kind, std::string_view text, const CLineFacts* facts, std::size_t wordCount)
{
    out += kind;
    AppendLength(out, text.size());
    out.append(text);
    out += '\0';
    // |facts| must be given exactly when the head was written with |evidence|, or a reader takes
    // the wrong bytes for what follows the text.
    if (facts) {
        AppendLength(out, facts->wealth);
        AppendLength(out, facts->words.size());
        for (const CLineFacts::CWord& word : facts->words) {
            AppendLength(out, word.offset);
            AppendLength(out, word.length);
        }
    }
    if (kind == kTranslationLine)
        AppendLength(out, wordCount);
}

void AppendBlockWord(std::string& out, std::string_view text, std::string_view lead)
{
    AppendLength(out, text.size());
    out.append(text);
    out += '\0';
    AppendLength(out, lead.size());
    out.append(lead);
}

// For "cat" this goes back 3 bytes (length, kind, head); a word of 200 bytes has a length of two
// bytes, so 4.
const char* BlockOfWord(const char* word)
{
    // A headword's block: its head of one byte (no opening), then its one
    // line.
    return word - 1 - LengthSize(std::strlen(word)) - 1;
}
