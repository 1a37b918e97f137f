/*
 * Takes a translation line apart for the ordering: the pointer test looks at how the line opens,
 * then WordsEnd splits it into the words, cut at each ", ", and the labels, which are only
 * counted. Each field of |facts| is set anew, so one object can serve line after line.
 */
#include "line_facts.h"

#include <algorithm>
#include <cstring>

namespace {

// Where the words of a translation line end: at its first label, a blank
// before one of ( [ { <.
std::size_t WordsEnd(std::string_view line)
{
    for (const char *at = line.data(), *end = line.data() + line.size();;) {
        at = static_cast<const char*>(std::memchr(at, ' ', static_cast<std::size_t>(end - at)));
        // A blank that ends the line has no character after it to test; leaving here also keeps
        // at[1] inside the line.
        if (!at || at + 1 == end)
            return line.size();
        const char next = at[1];
        if (next == '(' || next == '[' || next == '{' || next == '<')
            return static_cast<std::size_t>(at - line.data());
        ++at;
    }
}

bool PointsElsewhere(std::string_view line)
{
    while (line.starts_with("(")) {
        const std::size_t close = line.find(") ");
        if (close == std::string_view::npos)
            return false;
        line.remove_prefix(close + 2);
    }
    // The limit applies to what is left once the leading parentheses are removed, not to the full
    // line.
    const std::size_t kShort = 80;
    return (line.starts_with("See ") || line.starts_with("Same as ")) && line.size() < kShort;
}

} // namespace

void FindLineFacts(std::string_view line, CLineFacts& facts)
{
    facts.pointsElsewhere = PointsElsewhere(line);
    facts.words.clear();
    facts.wealth = 0;
    facts.openingLength = 0;
    const std::size_t end = WordsEnd(line);
    const std::string_view words = line.substr(0, end);
    const std::string_view rest = line.substr(end);
    bool firstWord = true;
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t comma = std::min(words.find(", ", at), words.size());
        // A single letter or sign says nothing of a sense.
        const bool telling = comma - at >= 2;
        if (firstWord)
            facts.openingLength = telling ? static_cast<std::uint32_t>(comma) : 0;
        firstWord = false;
        if (telling) {
            facts.words.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(comma - at)});
            ++facts.wealth;
        }
        at = comma + 2;
    }
    // "house, building (n) [archit.] (main sense; old)" counts 2 for its words, 1 for the "; " and
    // 1 for having labels at all: wealth 4, with an openingLength of 5.
    for (std::size_t at = rest.find("; "); at != std::string_view::npos; at = rest.find("; ", at + 2))
        ++facts.wealth;
    if (!rest.empty())
        ++facts.wealth;
}
