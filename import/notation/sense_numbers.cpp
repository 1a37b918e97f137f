#include "sense_numbers.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::size_t SenseNumberLength(std::string_view text)
{
    std::size_t digits = 0;
    while (digits < text.size() && digits < 3 && IsDigit(text[digits]))
        ++digits;
    if (digits > 0 && digits + 1 < text.size() && (text[digits] == '.' || text[digits] == ')') &&
        text[digits + 1] == ' ')
        return digits + 2;
    return 0;
}

std::size_t SenseNumberLength(std::string_view text, std::uint64_t expected)
{
    std::uint64_t number = 0;
    const std::size_t digits = LeadingDigits(text, number);
    if (digits > 0 && number == expected && digits + 1 < text.size() && (text[digits] == '.' || text[digits] == ')') &&
        text[digits + 1] == ' ')
        return digits + 2;
    return 0;
}

std::size_t LeadingDigits(std::string_view text, std::uint64_t& number)
{
    const std::size_t kMostDigits = 9;
    number = 0;
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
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
    return i > 0 && text.substr(i, 3) == ".  " ? i + 3 : 0;
}

std::size_t ExpectedSenseNumberLength(std::string_view line, std::uint64_t expected)
{
    std::uint64_t number = 0;
    const std::size_t i = LeadingDigits(line, number);
    if (i == 0 || number != expected || i >= line.size() || line[i] != '.')
        return 0;
    if (i + 1 == line.size())
        return i + 1;
    return line[i + 1] == ' ' ? i + 2 : 0;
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
    return degree != std::string_view::npos && degree <= 3 ? degree + 3 : 0;
}
