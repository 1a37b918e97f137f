#include "config_file.h"

#include "text_helpers.h"
#include "text_reader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Lines are read through a buffer of this size, terminator included; a
// longer physical line is parsed as several lines.
const std::size_t kLineBufferSize = 4096;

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

} // namespace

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
    std::printf("%s   =  %s\n", key, value);
    CConfigItem* item = static_cast<CConfigItem*>(std::malloc(sizeof(CConfigItem)));
    CheckAllocation(item);
    item->key = DupLimited(key);
    item->value = DupLimited(value);
    item->next = nullptr;
    if (m_last)
        m_last->next = item;
    else
        m_first = item;
    m_last = item;
}

char* CConfigFile::Lookup(const char* name) const
{
    for (const CConfigItem* item = m_first; item; item = item->next) {
        if (std::strncmp(item->key, name, kConfigTextLimit) == 0)
            return DupLimited(item->value);
    }
    return nullptr;
}

void CConfigFile::Clear()
{
    while (m_first) {
        CConfigItem* next = m_first->next;
        std::free(m_first->key);
        std::free(m_first->value);
        std::free(m_first);
        m_first = next;
    }
    m_last = nullptr;
}

char* CConfigFile::DupLimited(const char* text)
{
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(kConfigTextLimit) && text[length])
        ++length;
    char* copy = static_cast<char*>(std::malloc(length + 1));
    CheckAllocation(copy);
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}
