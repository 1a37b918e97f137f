// Reading a dictionary file into a CDictionary: one headword and its
// translations per line, "headword : first | second | ...".

#include "dictionary.h"

#include "text_helpers.h"
#include "text_reader.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const std::size_t kLineBufferSize = kDictionaryLineBuffer;

// The least count of bytes consumed whose share of |size| is |hundredths|
// hundredths or more: the share is consumed * 100 / size, rounded down.
long long StartOfHundredth(long long hundredths, long long size)
{
    const long long whole = hundredths / 100;
    const long long rest = hundredths % 100;
    return whole * size + (rest * size + 99) / 100;
}

} // namespace

void CDictionary::PrintCannotOpen(const char* path)
{
    std::printf("Can not open for reading file: %s", path ? path : "");
}

int CDictionary::LoadFile(const char* path)
{
    if (ReadFile(path, nullptr))
        return 1;
    PrintCannotOpen(path);
    return 0;
}

int CDictionary::ReadFile(const char* path, const std::atomic<bool>* stop)
{
    CTextReader reader;
    if (!reader.Open(path))
        return 0;
    m_fileSize = reader.Size();

    // Progress is the share of the file consumed, counting each piece as its
    // length plus one. With line-feed line ends that runs ahead of the file
    // position and may pass 100. A file whose size is unknown or zero gets
    // no reports at all.
    long long consumed = 0;
    long long lastReported = 0;
    // The share only changes where |consumed| reaches the next hundredth of
    // the file, so it is worked out there and not for every piece.
    long long nextHundredth = 0;
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    // The bytes are parsed where they lie in the reader's block: a piece's
    // end is found with one memchr, and its colon and bars in one scan of
    // its text. A window of a whole piece and the byte after it tells a
    // carriage return and line feed at the piece's limit.
    std::size_t available;
    while (!stopped() && !m_arena.Full() && (available = reader.Fill(kLineBufferSize + 1)) > 0) {
        char* const piece = reader.Window();
        const PieceEnd end = FindPieceEnd(piece, available);
        consumed += static_cast<long long>(end.length) + 1;
        m_bytesRead = consumed;
        if (m_fileSize > 0 && consumed >= nextHundredth) {
            const long long percent = consumed / m_fileSize * 100 + consumed % m_fileSize * 100 / m_fileSize;
            if (percent % 5 == 0 && percent != lastReported) {
                lastReported = percent;
                ReportProgress(percent > INT_MAX ? INT_MAX : static_cast<int>(percent));
            }
            nextHundredth = StartOfHundredth(percent + 1, m_fileSize);
        }
        // A NUL ends the line for the parser, as it ends the C string a
        // piece is read into.
        const std::size_t beforeNul = reader.BytesBeforeNul();
        ParseText(piece, end.text < beforeNul ? end.text : beforeNul);
        reader.Consume(end.bytes);
    }
    m_bytesRead = 0;
    if (m_arena.Full()) {
        // More than the store can name: refused whole, like a file that
        // cannot be read, rather than kept in part.
        FreeAll();
        return 0;
    }
    if (stopped() || reader.Failed())
        return 0;
    // With its words in, the index would only hold memory; it goes before
    // the ordering takes its own. Ordered now, reads after the load change
    // nothing.
    m_index.Clear();
    Order();
    return 1;
}

CDictionary::PieceEnd CDictionary::FindPieceEnd(const char* bytes, std::size_t available)
{
    // What a piece read through the line buffer holds: up to and with the
    // first line feed, at most its capacity less the terminator. A carriage
    // return right before the line feed is dropped, which makes room for a
    // line feed just past the limit.
    const std::size_t limit = available < kLineBufferSize - 1 ? available : kLineBufferSize - 1;
    if (const void* found = std::memchr(bytes, '\n', limit)) {
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - bytes);
        const bool carriageReturn = at > 0 && bytes[at - 1] == '\r';
        const std::size_t text = carriageReturn ? at - 1 : at;
        return {text, text + 1, at + 1};
    }
    if (available > limit && bytes[limit - 1] == '\r' && bytes[limit] == '\n')
        return {limit - 1, limit, limit + 1};
    return {limit, limit, limit};
}

void CDictionary::ParseText(char* text, std::size_t length)
{
    char* const end = text + length;
    char* colon = static_cast<char*>(std::memchr(text, ':', length));
    if (!colon || colon == text)
        return;
    char* word = text;
    while (word < colon && *word == ' ')
        ++word;
    char* wordEnd = colon;
    while (wordEnd > word && wordEnd[-1] == ' ')
        --wordEnd;
    *wordEnd = '\0';
    CDictEntry* entry = InsertWord(word, static_cast<std::size_t>(wordEnd - word));

    // A bar right at the start of a translation is part of it, so each
    // search for the next separator begins one character in.
    const char* start = colon + 1;
    for (;;) {
        const char* separator = end;
        if (start < end) {
            if (const void* bar = std::memchr(start + 1, '|', static_cast<std::size_t>(end - start - 1)))
                separator = static_cast<const char*>(bar);
        }
        const char* first = start;
        const char* last = separator;
        while (first < last && *first == ' ')
            ++first;
        while (last > first && last[-1] == ' ')
            --last;
        AddTranslation(entry, first, static_cast<std::size_t>(last - first));
        if (separator == end)
            return;
        start = separator + 1;
    }
}

void CDictionary::ParseLine(char* line)
{
    char* colon = std::strchr(line, ':');
    if (!colon || colon == line)
        return;
    *colon = '\0';
    TrimLeadingSpaces(line);
    TrimTrailingSpaces(line);
    CutAtNewline(line);
    CDictEntry* entry = InsertWord(line);
    AddTranslations(entry, colon + 1);
}

void CDictionary::AddTranslations(CDictEntry* entry, const char* field)
{
    // A field cut from a line read from a file fits the buffer on the stack;
    // only one handed in directly may need the heap.
    char local[kLineBufferSize];
    const std::size_t size = std::strlen(field) + 1;
    char* copy = local;
    if (size > sizeof local) {
        copy = static_cast<char*>(std::malloc(size));
        CheckAllocation(copy);
    }
    std::memcpy(copy, field, size);

    // A bar right at the start of a translation is part of it, so each
    // search for the next separator begins one character in. An empty rest
    // has no such character: the search would begin past the end.
    char* start = copy;
    char* separator = *start ? std::strchr(start + 1, '|') : nullptr;
    while (separator) {
        *separator = '\0';
        TrimLeadingSpaces(start);
        TrimTrailingSpaces(start);
        AddTranslation(entry, start);
        start = separator + 1;
        separator = *start ? std::strchr(start + 1, '|') : nullptr;
    }
    CutAtNewline(start);
    TrimLeadingSpaces(start);
    TrimTrailingSpaces(start);
    AddTranslation(entry, start);
    if (copy != local)
        std::free(copy);
}
