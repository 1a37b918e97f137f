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
    char line[kLineBufferSize];
    std::size_t length;
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    while (!stopped() && (length = reader.ReadPiece(line, sizeof line)) > 0) {
        consumed += static_cast<long long>(length) + 1;
        m_bytesRead = consumed;
        if (m_fileSize > 0) {
            const long long percent = consumed / m_fileSize * 100 + consumed % m_fileSize * 100 / m_fileSize;
            if (percent % 5 == 0 && percent != lastReported) {
                lastReported = percent;
                ReportProgress(percent > INT_MAX ? INT_MAX : static_cast<int>(percent));
            }
        }
        ParseLine(line);
    }
    m_bytesRead = 0;
    if (stopped() || reader.Failed())
        return 0;
    // With its words in, the index would only hold memory; it goes before
    // the ordering takes its own. Ordered now, reads after the load change
    // nothing.
    m_index.Clear();
    Order();
    return 1;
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
