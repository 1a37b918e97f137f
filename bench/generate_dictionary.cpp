// Writes a generated dictionary file for benchmarks and manual tries:
//   generate_dictionary <entries> <ascending|descending|random> <path> [seed [phrases|words]]

#include "dictionary_generator.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Accepts decimal digits only, over the whole string: "12x" fails because |end| stops at the x.
// |value| may be overwritten even on failure.
bool ParseNumber(const char* text, unsigned long long* value)
{
    // strtoull itself would skip leading spaces and accept a sign, turning "-1" into the largest
    // value.
    if (!text || *text < '0' || *text > '9')
        return false;
    char* end = nullptr;
    // strtoull sets errno on overflow but doesn't clear it on success.
    errno = 0;
    *value = std::strtoull(text, &end, 10);
    return errno == 0 && *end == '\0';
}

int Usage()
{
    std::fputs("usage: generate_dictionary <entries> <ascending|descending|random> <path> [seed [phrases|words]]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 6)
        return Usage();
    unsigned long long entries = 0;
    EntryOrder order;
    unsigned long long seed = kDefaultGeneratorSeed;
    LineShape shape = LineShape::Phrases;
    // The argc tests come first, so an absent argument is not read and its default stays.
    if (!ParseNumber(argv[1], &entries) || !ParseEntryOrder(argv[2], &order) ||
        (argc >= 5 && !ParseNumber(argv[4], &seed)) || (argc == 6 && !ParseLineShape(argv[5], &shape)))
        return Usage();

    std::string error;
    if (!WriteDictionaryFile(argv[3], static_cast<std::size_t>(entries), order, seed, &error, shape)) {
        std::fprintf(stderr, "generate_dictionary: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
