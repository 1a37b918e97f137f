/*
 * Measures the number that opens a line, so that a caller can skip it. The styles of digits with a
 * stop or parenthesis share one helper, which takes the token from the tokenizer and its value
 * from LeadingDigits; each caller then adds its own conditions. The roman, WordNet and degree
 * styles compare bytes directly. Nothing is kept between calls.
 */
#include "sense_numbers.h"

#include "notation_tokens.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The sense number that opens |text|, "12." or "3)", before a blank or the
// end, with its value in |number|; empty where none does or it has more
// digits than any count of senses.
std::string_view OpeningNumber(std::string_view text, std::uint64_t& number)
{
    number = 0;
    if (text.empty() || !IsDigit(text.front()))
        return {};
    // Blanks and digits end the text before it, so that a line is not read
    // to its end for a number it does not open with.
    CNotationTokens tokens(text, TokenClass::SenseNumber | TokenClass::Digit | TokenClass::Blank);
    CNotationToken token;
    if (!tokens.Next(token) || token.kind != CTokenKind::SenseNumber)
        return {};
    const std::string_view digits = token.text.substr(0, token.text.size() - 1);
    // Ten digits or more make LeadingDigits return 0, which differs from the size here, so the
    // number is refused.
    if (LeadingDigits(digits, number) != digits.size())
        return {};
    return token.text;
}

} // namespace

std::size_t SenseNumberLength(std::string_view text)
{
    std::uint64_t number = 0;
    const std::string_view found = OpeningNumber(text, number);
    // Four bytes are three digits and their mark. Text must follow the number, and the blank is
    // counted in: "12) x" gives 4.
    return !found.empty() && found.size() <= 4 && found.size() < text.size() ? found.size() + 1 : 0;
}

std::size_t SenseNumberLength(std::string_view text, std::uint64_t expected)
{
    std::uint64_t number = 0;
    const std::string_view found = OpeningNumber(text, number);
    return !found.empty() && number == expected && found.size() < text.size() ? found.size() + 1 : 0;
}

std::size_t LeadingDigits(std::string_view text, std::uint64_t& number)
{
    const std::size_t kMostDigits = 9;
    number = 0;
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        // Checked before the digit is added, so the value stays below 10^9; on a tenth digit
        // |number| still holds the first nine.
        if (++digits > kMostDigits)
            return 0;
        number = number * 10 + static_cast<std::uint64_t>(text[digits - 1] - '0');
    }
    return digits;
}

std::size_t RomanNumberLength(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && i < 5 && (text[i] == 'I' || text[i] == 'V' || text[i] == 'X'))
        ++i;
    // "II.  " gives 2 + 3 = 5. A sixth letter stands where the stop must be and so gives 0.
    return i > 0 && text.substr(i, 3) == ".  " ? i + 3 : 0;
}

std::size_t ExpectedSenseNumberLength(std::string_view line, std::uint64_t expected)
{
    std::uint64_t number = 0;
    const std::string_view found = OpeningNumber(line, number);
    if (found.empty() || number != expected || found.back() != '.')
        return 0;
    // Alone on its line the number has no blank after it to skip.
    return found.size() == line.size() ? found.size() : found.size() + 1;
}

std::uint64_t StoppedNumber(std::string_view line, std::size_t& length)
{
    std::uint64_t number = 0;
    const std::string_view found = OpeningNumber(line, number);
    if (found.empty() || found.back() != '.')
        return 0;
    length = found.size();
    return number;
}

std::size_t WordNetSenseLength(std::string_view line, std::string_view& pos)
{
    pos = {};
    std::size_t i = 0;
    while (i < line.size() && line[i] >= 'a' && line[i] <= 'z')
        ++i;
    if (i > 0) {
        if (i > 3 || i >= line.size() || line[i] != ' ')
            return 0;
        // Set before the digits are checked, so |pos| may be filled though the result is 0, as for
        // "see it".
        pos = line.substr(0, i);
        ++i;
    }
    const std::size_t digits = i;
    while (i < line.size() && IsDigit(line[i]))
        ++i;
    if (i == digits || line.substr(i, 2) != ": ")
        return 0;
    return i + 2;
}

std::size_t DegreeNumberLength(std::string_view text)
{
    const std::size_t degree = text.find("\xC2\xB0 ");
    // The sign takes two bytes and the blank one: "1° " gives 1 + 3 = 4.
    return degree != std::string_view::npos && degree <= 3 ? degree + 3 : 0;
}
