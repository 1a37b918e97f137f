// Which single sources make a one-language pair: both directions the same
// file, not inverted.

#include "read/source_info.h"
#include "resolve/pair_kind.h"
#include "table_case.h"

#include <gtest/gtest.h>

namespace {

// The fields of CSourceInfo that a row sets; its other fields, such as the title, stay as the
// default constructor leaves them.
struct KindInput
{
    bool definesWords;
    bool pairsLanguages;
    const char* from;
    const char* to;
    std::size_t scriptsCompared;
    std::size_t scriptsDiffering;
};

TEST(PairKind, OneLanguagePairOnlyWhereNothingSaysTwo)
{
    // The rows show which evidence wins. Definitions make one language even where 10 of 10
    // comparisons differ in script, and so does one name given twice; the scripts count once the
    // names leave the question open. There 4 of 10 still makes one language and 6 of 10 makes two,
    // while exactly half has no row.
    const TableCase<KindInput, bool> cases[] = {
        {"a dictionary of definitions", {true, false, "English", "", 10, 0}, true},
        {"definitions even in another script", {true, false, "", "", 10, 10}, true},
        {"a glossary's kind pairs two languages", {false, true, "", "", 10, 0}, false},
        {"two languages named", {false, false, "English", "German", 10, 0}, false},
        {"one language named twice", {false, false, "Czech", "Czech", 10, 10}, true},
        {"nothing named, one script", {false, false, "", "", 10, 4}, true},
        {"nothing named, mostly two scripts", {false, false, "", "", 10, 6}, false},
        {"one side named, one script", {false, false, "English", "", 10, 0}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        CSourceInfo info;
        info.definesWords = test.input.definesWords;
        info.pairsLanguages = test.input.pairsLanguages;
        info.from = test.input.from;
        info.to = test.input.to;
        info.scriptsCompared = test.input.scriptsCompared;
        info.scriptsDiffering = test.input.scriptsDiffering;
        EXPECT_EQ(MakesOneLanguagePair(info), test.expected);
    }
}

} // namespace
