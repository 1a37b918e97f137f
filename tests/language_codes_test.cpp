/*
 * Checks that a language given by name, by its own name or by a code, in either case of ASCII
 * letters and with blanks around it, is turned into one code: two letters from LanguageCodeOf,
 * three from LanguageCode3Of. Both answer an unknown language with an empty string.
 */
#include "language_codes.h"

#include "table_case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The last rows guard against a loose search: "Germ" is only the beginning of a known name, and
// "ita|Italian" joins two known spellings, which must not match as one.
TEST(LanguageCodes, NamesAndCodesGiveTheTwoLetterCode)
{
    const TableCase<const char*, std::string> cases[] = {
        {"English name", "German", "de"},
        {"own name", "Deutsch", "de"},
        {"ISO 639-3", "deu", "de"},
        {"ISO 639-2 bibliographic", "ger", "de"},
        {"the code itself", "de", "de"},
        {"case of ASCII letters", "SPANISH", "es"},
        {"own name beyond ASCII", "español", "es"},
        {"Cyrillic own name", "русский", "ru"},
        {"two words", "Modern Greek", "el"},
        {"spaces around", "  Italian ", "it"},
        {"FreeDict's code for Romanian", "rom", "ro"},
        {"unknown", "Klingon", ""},
        {"empty", "", ""},
        {"a part is not the whole", "Germ", ""},
        {"spelling between bars", "ita|Italian", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(LanguageCodeOf(row.input), row.expected);
    }
}

// Two-letter codes and names both lead to the three-letter code. Asturian has no two-letter code,
// so "ast" gives itself.
TEST(LanguageCodes, ThreeLetterCodesForApertium)
{
    const TableCase<const char*, std::string> cases[] = {
        {"German", "de", "deu"},
        {"Spanish", "es", "spa"},
        {"from a name", "Italian", "ita"},
        {"Russian", "ru", "rus"},
        {"a three-letter row", "ast", "ast"},
        {"unknown", "xx", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(LanguageCode3Of(row.input), row.expected);
    }
}

} // namespace
