#pragma once

// An 8-bit text that owns its bytes, for the few places where the windows
// hand text back by value (string resources, chosen file names).

#include <string>

class CString
{
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(std::string text) : m_text(std::move(text)) {}

    // Replaces the text with string resource |id|. False when there is none.
    bool LoadString(unsigned int id);

    bool IsEmpty() const { return m_text.empty(); }
    operator const char*() const { return m_text.c_str(); }
    const std::string& Str() const { return m_text; }
    bool operator==(const CString& other) const { return m_text == other.m_text; }

private:
    std::string m_text;
};
