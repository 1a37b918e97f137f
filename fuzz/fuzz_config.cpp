// The input as a configuration file: read through ReadConfig from a real
// file, since line reading is part of what is tested, and line by line
// through ParseLine; then the four keys are looked up.

#include "config_file.h"
#include "fuzz_support.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const kKeys[] = {"lang1to2", "lang2to1", "lang1", "lang2"};

// The longest line, line feed included, that the reader passes on whole.
const std::size_t kWholeLine = 4095;

bool SameItems(const CConfigFile& left, const CConfigFile& right)
{
    const std::vector<CConfigItem> a = left.Items();
    const std::vector<CConfigItem> b = right.Items();
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::strcmp(a[i].key, b[i].key) != 0 || std::strcmp(a[i].value, b[i].value) != 0)
            return false;
    }
    return true;
}

void CheckItemsAndLookups(const CConfigFile& config)
{
    const std::vector<CConfigItem> items = config.Items();
    for (const CConfigItem& item : items) {
        if (std::strlen(item.key) > static_cast<std::size_t>(kConfigTextLimit) ||
            std::strlen(item.value) > static_cast<std::size_t>(kConfigTextLimit))
            FuzzFail("a key or value is longer than the limit");
    }
    for (const char* key : kKeys) {
        const CConfigItem* first = nullptr;
        for (std::size_t i = 0; i < items.size() && !first; ++i) {
            if (std::strcmp(items[i].key, key) == 0)
                first = &items[i];
        }
        char* value = config.Lookup(key);
        if (!first != !value)
            FuzzFail("Lookup disagrees with the list about a key's presence");
        if (value && std::strcmp(value, first->value) != 0)
            FuzzFail("Lookup returned another value than the first pair's");
        std::free(value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = FuzzWriteInput("fuzz.cfg", data, size);
    CConfigFile fromFile;
    if (fromFile.ReadConfig(path.c_str()) != 0)
        FuzzFail("ReadConfig failed on a regular file");
    CheckItemsAndLookups(fromFile);

    // Each line, line feed included, as a terminated copy.
    CConfigFile fromLines;
    const char* text = reinterpret_cast<const char*>(data);
    bool comparable = std::string_view(text, size).find("\r\n") == std::string_view::npos;
    std::vector<char> line;
    for (std::size_t begin = 0; begin < size;) {
        const char* feed = static_cast<const char*>(std::memchr(text + begin, '\n', size - begin));
        const std::size_t end = feed ? static_cast<std::size_t>(feed - text) + 1 : size;
        if (end - begin > kWholeLine)
            comparable = false;
        line.assign(text + begin, text + end);
        line.push_back('\0');
        fromLines.ParseLine(line.data());
        begin = end;
    }
    CheckItemsAndLookups(fromLines);

    // Without carriage return line ends and overlong lines, the reader hands
    // ParseLine exactly these lines, so both lists must match.
    if (comparable && !SameItems(fromFile, fromLines))
        FuzzFail("ReadConfig and ParseLine of each line disagree");

    fromFile.Clear();
    if (!fromFile.Items().empty())
        FuzzFail("Clear left pairs behind");
    return 0;
}
