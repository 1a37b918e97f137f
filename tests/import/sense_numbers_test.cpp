// Each source's style of numbering senses, and what looks like a number
// but is none: one row per case, named by its source.

#include "notation/sense_numbers.h"
#include "table_case.h"

#include <gtest/gtest.h>

namespace {

// Runs each sample through the one function its row's style selects and compares the length found
// with the expected one. Look-alikes such as years, decimals and temperatures stand beside real
// sense numbers and expect 0, so accepting too much fails just as accepting too little does. The
// check after the loop covers the part of speech that WordNetSenseLength hands back, which the
// table does not compare.
TEST(SenseNumbers, EachStyleIsFoundWhereItStandsAndOnlyThere)
{
    enum class Style
    {
        Arabic,
        Roman,
        JMdict,
        WikDict,
        WordNet,
        Degree
    };
    struct Expected
    {
        Style style;
        // Counted in bytes from the start of the text, 0 where there is no number. Whether the
        // blank after it counts depends on the style: "12) a sense" gives 4, but WikDict's "12.
        // talo" gives 3. The degree sign is two bytes in UTF-8, so "1° " is 1 + 2 + 1 = 4.
        std::size_t length;
    };
    const TableCase<const char*, Expected> cases[] = {
        {"FreeDict 1.", "1. koti, talo", {Style::Arabic, 3}},
        {"StarDict 12)", "12) a sense", {Style::Arabic, 4}},
        {"four digits are a year", "1984. a novel", {Style::Arabic, 0}},
        {"no blank after the stop", "1.5 litres", {Style::Arabic, 0}},
        {"a number alone", "3.", {Style::Arabic, 0}},
        {"leading zeros count as digits", "007. x", {Style::Arabic, 5}},
        {"four digits with a parenthesis", "1234) x", {Style::Arabic, 0}},
        {"English-Polish I. and two blanks", "I.  noun", {Style::Roman, 4}},
        {"English-Polish IV.", "IV.  verb", {Style::Roman, 5}},
        {"German I. Weltkrieg, one blank", "I. Weltkrieg", {Style::Roman, 0}},
        {"JMdict's next sense", "3. snoop", {Style::JMdict, 3}},
        {"JMdict's number alone on its line", "3.", {Style::JMdict, 2}},
        {"JMdict, another number than the next", "7. seven", {Style::JMdict, 0}},
        {"JMdict, a number of ten digits", "1234567890. x", {Style::JMdict, 0}},
        {"WikDict 12.", "12. talo", {Style::WikDict, 3}},
        {"WikDict's number alone", "3.", {Style::WikDict, 2}},
        {"WikDict, a parenthesis is no stop", "3) x", {Style::WikDict, 0}},
        {"WikDict, a decimal", "3.5 kg", {Style::WikDict, 0}},
        {"WordNet n 1:", "n 1: a large bundle", {Style::WordNet, 5}},
        {"WordNet 2: without its part of speech", "2: a city", {Style::WordNet, 3}},
        {"WordNet, a word of four letters", "noun 1: x", {Style::WordNet, 0}},
        {"Littré 1°", "1° Bâtiment servant de logis.", {Style::Degree, 4}},
        {"Littré 12°", "12° Terme de marine.", {Style::Degree, 5}},
        {"a degree far into the text", "Il fait 30° aujourd'hui", {Style::Degree, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        std::string_view pos;
        // Set to 0 for each row, so that a length left by the row before cannot pass for this
        // one's.
        std::size_t length = 0;
        switch (test.expected.style) {
        case Style::Arabic:
            length = SenseNumberLength(test.input);
            break;
        case Style::Roman:
            length = RomanNumberLength(test.input);
            break;
        case Style::JMdict:
            // The 3 is the number the next sense must have: "3. snoop" matches and "7. seven" does
            // not.
            length = ExpectedSenseNumberLength(test.input, 3);
            break;
        case Style::WikDict:
            // The length comes back through the second argument, so the row is judged by that
            // alone.
            StoppedNumber(test.input, length);
            break;
        case Style::WordNet:
            length = WordNetSenseLength(test.input, pos);
            break;
        case Style::Degree:
            length = DegreeNumberLength(test.input);
            break;
        }
        EXPECT_EQ(length, test.expected.length);
    }
    // Three letters still count as a part of speech here, while the table's "noun 1: x" with four
    // does not.
    std::string_view pos;
    WordNetSenseLength("adj 3: gentle", pos);
    EXPECT_EQ(pos, "adj");
}

} // namespace
