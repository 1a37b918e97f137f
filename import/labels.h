#pragma once

#include <string>
#include <string_view>

// How a line writes what is said of a word, whichever source said it:
//
//   Grammar   a part of speech or another grammatical note     "(n)", "(v. t.)"
//   Note      a short note, an abbreviation                    "(AWG)", "(vorab; schnell)"
//   Usage     a usage or field label                           "[Am.]", "[archit.]"
//   Variant   another spelling to look up                      "<allerschwersten>"
//   Etymology the origin or inflected forms of a headword         "[imp. & p. p. Picturized]"
//
// Labels follow one another with a blank between them.
enum class CLabelKind : unsigned char
{
    Grammar,
    Note,
    Usage,
    Variant,
    Etymology,
};

// Appends |text| as a label of |kind| to |labels|, after a blank unless
// |labels| is empty.
inline void AppendLabel(std::string& labels, CLabelKind kind, std::string_view text)
{
    static constexpr const char* kBrackets[] = {"()", "()", "[]", "<>", "[]"};
    const char* brackets = kBrackets[static_cast<int>(kind)];
    if (!labels.empty())
        labels += ' ';
    labels += brackets[0];
    labels.append(text);
    labels += brackets[1];
}
