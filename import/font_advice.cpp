/*
 * Turns the text of dictionary files into advice on missing fonts. The beginning of each file is
 * decoded character by character and matched against a table of script blocks; the sample letter
 * of each script found then goes to a coverage test, by default a query to fc-list. The pair
 * variant only gathers the files of a folder and passes them on. Doubt leads to silence:
 * unreadable files and failed queries yield no advice.
 */
#include "font_advice.h"

#include "text_encoding.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace {

// Both ends of the block are inclusive. The table fills the fields by position, so their order
// here must match its rows.
struct CKnownScript
{
    const char* name;
    char32_t first; // the block of its letters
    char32_t last;
    char32_t sample; // a letter every font of the script has
    const char* package;
};

// The scripts of the languages of Debian's dictionaries beyond Latin, with
// the Debian packages of fonts that have them (Noto's, whose core package
// holds most scripts, its CJK package the Chinese, Japanese and Korean).
const CKnownScript kKnownScripts[] = {
    {"Greek", 0x0370, 0x03FF, 0x03B1, "fonts-dejavu-core"},
    {"Cyrillic", 0x0400, 0x04FF, 0x0434, "fonts-dejavu-core"},
    {"Armenian", 0x0530, 0x058F, 0x0561, "fonts-noto-core"},
    {"Hebrew", 0x0590, 0x05FF, 0x05D0, "fonts-noto-core"},
    {"Arabic", 0x0600, 0x06FF, 0x0627, "fonts-noto-core"},
    {"Devanagari", 0x0900, 0x097F, 0x0915, "fonts-noto-core"},
    {"Bengali", 0x0980, 0x09FF, 0x0995, "fonts-noto-core"},
    {"Tamil", 0x0B80, 0x0BFF, 0x0B95, "fonts-noto-core"},
    {"Thai", 0x0E00, 0x0E7F, 0x0E01, "fonts-noto-core"},
    {"Georgian", 0x10A0, 0x10FF, 0x10D0, "fonts-noto-core"},
    {"Ethiopic", 0x1200, 0x137F, 0x1200, "fonts-noto-core"},
    {"Japanese kana", 0x3040, 0x30FF, 0x3042, "fonts-noto-cjk"},
    {"Chinese characters", 0x4E00, 0x9FFF, 0x4E2D, "fonts-noto-cjk"},
    {"Hangul", 0xAC00, 0xD7A3, 0xAC00, "fonts-noto-cjk"},
};

// The code point of the well-formed UTF-8 sequence at |text|, whose length
// goes to |length|; 0 for a byte that does not fit.
char32_t CodePointAt(const unsigned char* text, std::size_t available, std::size_t& length)
{
    const CUtf8Sequence sequence = MeasureUtf8Sequence(text, available);
    // Never 0, even for a stray byte, because the caller advances by it and would otherwise loop
    // forever.
    length = sequence.fitting > 0 ? sequence.fitting : 1;
    if (sequence.length == 0 || sequence.fitting != sequence.length)
        return 0;
    if (sequence.length == 1)
        return text[0];
    // The shift leaves only the payload bits of the lead byte: for D0 B4 the mask is 1F, giving
    // 10, and the loop makes (10 << 6) | 34 = 434, all in hex.
    char32_t c = text[0] & (0x7F >> sequence.length);
    for (std::size_t i = 1; i < sequence.length; ++i)
        c = (c << 6) | (text[i] & 0x3F);
    return c;
}

} // namespace

bool SomeFontHas(char32_t character)
{
    char query[64];
    // Only a hexadecimal number enters the shell command, such as 627 for U+0627, so nothing needs
    // quoting.
    std::snprintf(query, sizeof query, "fc-list ':charset=%x' family 2>/dev/null", static_cast<unsigned>(character));
    FILE* fonts = ::popen(query, "r");
    if (!fonts)
        return true;
    char line[256];
    bool any = false;
    // Reads on after the first family, since closing the pipe early could make fc-list fail on its
    // next write.
    while (std::fgets(line, sizeof line, fonts))
        any = any || line[0] != '\n';
    const int status = ::pclose(fonts);
    // fc-list missing (the shell's 127) or failing says nothing of fonts.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return true;
    return any;
}

std::vector<CFontAdvice> FontsToInstall(const std::vector<std::string>& files,
                                        const std::function<bool(char32_t)>& covered)
{
    bool used[std::size(kKnownScripts)] = {};
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes(kSampledBytes, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A short file leaves fewer bytes, and one that cannot be opened leaves none, so it adds
        // no script.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
        for (std::size_t at = 0; at < bytes.size();) {
            std::size_t length = 1;
            const char32_t c = text[at] < 0x80 ? text[at] : CodePointAt(text + at, bytes.size() - at, length);
            at += length;
            // Below the first block of the table; this also drops the 0 of malformed bytes and of
            // a sequence cut off where the sample ends.
            if (c < 0x370)
                continue;
            for (std::size_t i = 0; i < std::size(kKnownScripts); ++i) {
                if (c >= kKnownScripts[i].first && c <= kKnownScripts[i].last)
                    used[i] = true;
            }
        }
    }
    std::vector<CFontAdvice> advice;
    for (std::size_t i = 0; i < std::size(kKnownScripts); ++i) {
        // Coverage is asked once per script found, not per character, as each default query starts
        // a process.
        if (used[i] && !covered(kKnownScripts[i].sample))
            advice.push_back({kKnownScripts[i].name, kKnownScripts[i].package});
    }
    return advice;
}

std::vector<CFontAdvice> FontsToInstallForPair(const std::string& folder, const std::function<bool(char32_t)>& covered)
{
    std::vector<std::string> files;
    std::error_code error;
    // A folder that cannot be opened gives an empty loop and so no advice. The order of the files
    // does not matter, as the advice follows the table.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".txt" && entry.is_regular_file(error))
            files.push_back(entry.path().string());
    }
    return FontsToInstall(files, covered);
}

std::string FontAdviceLine(const CFontAdvice& advice)
{
    return "No font on this system shows its " + advice.script + " script: install " + advice.package +
           " (sudo apt install " + advice.package + ")";
}
