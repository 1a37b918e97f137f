#include "text_helpers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    std::fputs("Insufficient memory!\n", stderr);
    std::exit(1);
}

char* CopyText(const char* text, std::size_t length)
{
    char* copy = static_cast<char*>(std::malloc(length + 1));
    CheckAllocation(copy);
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}
