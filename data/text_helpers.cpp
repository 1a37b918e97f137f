#include "text_helpers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

void TrimLeadingSpaces(char* text)
{
    if (text[0] != ' ')
        return;
    const char* rest = text;
    while (*rest == ' ')
        ++rest;
    std::memmove(text, rest, std::strlen(rest) + 1);
}

void TrimTrailingSpaces(char* text)
{
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    text[length] = '\0';
}

void CutAtNewline(char* text)
{
    char* newline = std::strchr(text, '\n');
    if (newline)
        *newline = '\0';
}

void CheckAllocation(void* pointer)
{
    if (pointer)
        return;
    // Both files of a pair may be read at once: the first thread to fail
    // ends the process, any other waits here for the end. The process ends
    // at once, without the clean-up that could run into the other thread.
    static std::mutex failing;
    failing.lock();
    std::fputs("Insufficient memory!\n", stderr);
    std::fflush(nullptr);
    std::_Exit(1);
}

char* CopyText(const char* text, std::size_t length)
{
    char* copy = static_cast<char*>(std::malloc(length + 1));
    CheckAllocation(copy);
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}
