#include "config_file.h"

#include "text_helpers.h"
#include "text_reader.h"

#include <cstdio>
#include <cstring>

namespace {

// Lines are read through a buffer of this size, terminator included; a
// longer physical line is parsed as several lines.
const std::size_t kLineBufferSize = 4096;

// The longest text a pair keeps, terminator included.
const std::size_t kStoredText = static_cast<std::size_t>(kConfigTextLimit) + 1;

std::size_t LimitedLength(const char* text)
{
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(kConfigTextLimit) && text[length])
        ++length;
    return length;
}

// Ends the line at a line feed or "#" and resolves backslash escapes: a
// backslash is dropped and the character after it kept literally, so "\#"
// and "\\" survive the scan. A backslash with nothing after it is dropped.
void RemoveCommentAndEscapes(char* line)
{
    char* out = line;
    for (const char* in = line; *in; ++in) {
        if (*in == '\n' || *in == '#')
            break;
        if (*in == '\\') {
            if (!in[1])
                break;
            ++in;
        }
        *out++ = *in;
    }
    *out = '\0';
}

bool IsKeyBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Keys lose spaces and tabs at both ends, so "lang1\t= x" names lang1.
void TrimKey(char* key)
{
    char* start = key;
    while (IsKeyBlank(*start))
        ++start;
    std::size_t length = std::strlen(start);
    while (length > 0 && IsKeyBlank(start[length - 1]))
        --length;
    std::memmove(key, start, length);
    key[length] = '\0';
}

// Writes "<key>   =  <value>" and a line feed to standard output, in one
// call for the lines a file can hold: millions of them should not cost
// millions of calls each.
void WriteTraceLine(const char* key, const char* value)
{
    static const char kSeparator[] = "   =  ";
    const std::size_t separatorLength = sizeof kSeparator - 1;
    const std::size_t keyLength = std::strlen(key);
    const std::size_t valueLength = std::strlen(value);
    char line[2 * kLineBufferSize + sizeof kSeparator];
    if (keyLength + separatorLength + valueLength + 1 > sizeof line) {
        std::printf("%s%s%s\n", key, kSeparator, value);
        return;
    }
    char* at = line;
    at = static_cast<char*>(std::memcpy(at, key, keyLength)) + keyLength;
    at = static_cast<char*>(std::memcpy(at, kSeparator, separatorLength)) + separatorLength;
    at = static_cast<char*>(std::memcpy(at, value, valueLength)) + valueLength;
    *at++ = '\n';
    std::fwrite(line, 1, static_cast<std::size_t>(at - line), stdout);
}

} // namespace

// Pairs packed as "key\0value\0", one after another; a pair never
// straddles two blocks. A block holds several of the longest pairs, so
// little of it goes unused.
struct CConfigFile::Block
{
    static const std::size_t kCapacity = 64 * 1024 - 2 * sizeof(void*);
    static_assert(kCapacity >= 4 * 2 * kStoredText);

    Block* next;
    std::size_t used;
    char bytes[kCapacity];
};

CConfigFile::CConfigFile() : m_first(nullptr), m_last(nullptr)
{
}

CConfigFile::~CConfigFile()
{
    Clear();
}

int CConfigFile::ReadConfig(const char* path)
{
    CTextReader reader;
    if (!reader.Open(path)) {
        std::fprintf(stderr, "Can not open configuration file %s\n", path ? path : "");
        return 1;
    }
    char line[kLineBufferSize];
    while (reader.ReadPiece(line, sizeof line) > 0)
        ParseLine(line);
    if (reader.Failed()) {
        std::fprintf(stderr, "Can not open configuration file %s\n", path);
        return 1;
    }
    return 0;
}

void CConfigFile::ParseLine(char* line)
{
    RemoveCommentAndEscapes(line);
    char* equals = std::strchr(line, '=');
    if (!equals)
        return;
    *equals = '\0';
    char* key = line;
    char* value = equals + 1;
    TrimKey(key);
    TrimLeadingSpaces(value);
    TrimTrailingSpaces(value);
    AddItem(key, value);
}

void CConfigFile::AddItem(const char* key, const char* value)
{
    WriteTraceLine(key, value);

    const std::size_t keyLength = LimitedLength(key);
    const std::size_t valueLength = LimitedLength(value);
    const std::size_t size = keyLength + 1 + valueLength + 1;
    if (!m_last || Block::kCapacity - m_last->used < size) {
        Block* block = static_cast<Block*>(m_arena.AllocateAligned(sizeof(Block)));
        block->next = nullptr;
        block->used = 0;
        (m_last ? m_last->next : m_first) = block;
        m_last = block;
    }
    char* at = m_last->bytes + m_last->used;
    std::memcpy(at, key, keyLength);
    at[keyLength] = '\0';
    std::memcpy(at + keyLength + 1, value, valueLength);
    at[size - 1] = '\0';
    m_last->used += size;
}

template <typename Visit>
void CConfigFile::ForEachItem(Visit visit) const
{
    for (const Block* block = m_first; block; block = block->next) {
        const char* const end = block->bytes + block->used;
        for (const char* at = block->bytes; at < end;) {
            const char* key = at;
            const char* value = key + std::strlen(key) + 1;
            at = value + std::strlen(value) + 1;
            if (!visit(CConfigItem{key, value}))
                return;
        }
    }
}

char* CConfigFile::Lookup(const char* name) const
{
    char* found = nullptr;
    ForEachItem([&](const CConfigItem& item) {
        if (std::strncmp(item.key, name, kConfigTextLimit) != 0)
            return true;
        found = DupLimited(item.value);
        return false;
    });
    return found;
}

std::vector<CConfigItem> CConfigFile::Items() const
{
    std::vector<CConfigItem> items;
    ForEachItem([&](const CConfigItem& item) {
        items.push_back(item);
        return true;
    });
    return items;
}

void CConfigFile::Clear()
{
    m_arena.Release();
    m_first = nullptr;
    m_last = nullptr;
}

char* CConfigFile::DupLimited(const char* text)
{
    return CopyText(text, LimitedLength(text));
}
