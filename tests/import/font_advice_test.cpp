// The advice vordana-import gives when it writes a pair in a script that no
// installed font shows: which scripts it finds in the files, which of them
// fontconfig has a font for, and the line the closing report ends with.

#include "command_line.h"
#include "font_advice.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

namespace {

// An empty fontconfig setup: no font at all, as on a system without the
// fonts of a script.
class NoFonts
{
public:
    explicit NoFonts(const TempDir& folder)
    {
        const std::string config = folder.Write(
            "fonts.conf",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n");
        if (const char* old = std::getenv("FONTCONFIG_FILE"))
            m_old = old;
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }
    ~NoFonts()
    {
        if (m_old)
            setenv("FONTCONFIG_FILE", m_old->c_str(), 1);
        else
            unsetenv("FONTCONFIG_FILE");
    }

private:
    std::optional<std::string> m_old;
};

struct AdviceCase
{
    const char* name;
    std::string text;
    std::set<char32_t> fonts; // the letters some font has
    std::vector<std::pair<std::string, std::string>> advice;
};

TEST(FontAdvice, NamesThePackageForEachScriptNoFontHas)
{
    const std::string arabic = "\xd8\xa8\xd9\x8a\xd8\xaa";  // بيت
    const std::string russian = "\xd0\xb4\xd0\xbe\xd0\xbc"; // дом
    const std::string chinese = "\xe4\xb8\xad\xe6\x96\x87"; // 中文
    const AdviceCase cases[] = {
        {"Latin letters only", "house : Haus | H\xc3\xa4user\n", {}, {}},
        {"Arabic without a font", "house : " + arabic + "\n", {}, {{"Arabic", "fonts-noto-core"}}},
        {"Arabic with one", "house : " + arabic + "\n", {0x0627}, {}},
        {"Cyrillic without a font", russian + " : house\n", {}, {{"Cyrillic", "fonts-dejavu-core"}}},
        {"two scripts, in the table's order",
         chinese + " : " + arabic + "\n",
         {},
         {{"Arabic", "fonts-noto-core"}, {"Chinese characters", "fonts-noto-cjk"}}},
        {"broken bytes among the letters", "\xff\xfe" + arabic + "\xc3\n", {}, {{"Arabic", "fonts-noto-core"}}},
        {"a script past the part looked at", std::string(kSampledBytes, 'a') + arabic + "\n", {}, {}},
    };
    for (const AdviceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const std::string file = folder.Write("lang1to2.txt", c.text);
        std::vector<std::pair<std::string, std::string>> advice;
        for (const CFontAdvice& font :
             FontsToInstall({file}, [&](char32_t letter) { return c.fonts.count(letter) > 0; }))
            advice.emplace_back(font.script, font.package);
        EXPECT_EQ(c.advice, advice);
    }
}

TEST(FontAdvice, FontconfigIsAskedForTheLetter)
{
    // The build needs fonts-dejavu-core, which has Latin and Cyrillic.
    EXPECT_TRUE(SomeFontHas(U'A'));
    EXPECT_TRUE(SomeFontHas(0x0434));
    TempDir folder;
    NoFonts none(folder);
    EXPECT_FALSE(SomeFontHas(U'A'));
    EXPECT_FALSE(SomeFontHas(0x0627));
}

TEST(FontAdvice, TheReportEndsWithTheAdviceWhereAFontIsMissing)
{
    TempDir folder;
    const std::string source = folder.Write("ar-en.tsv", "\xd8\xa8\xd9\x8a\xd8\xaa\thouse\n");
    for (const bool fonts : {true, false}) {
        SCOPED_TRACE(fonts ? "the system's fonts" : "no font");
        std::optional<NoFonts> none;
        if (!fonts)
            none.emplace(folder);
        CConsole console;
        ASSERT_EQ(0, RunCommandLine({"--out", folder.PathOf(fonts ? "with" : "without"), source}, console))
            << console.err;
        const std::string advice = "No font on this system shows its Arabic script: install fonts-noto-core (sudo apt "
                                   "install fonts-noto-core)\n";
        // DejaVu Sans, which the build needs, has Arabic letters.
        EXPECT_EQ(fonts ? std::string::npos : console.out.size() - advice.size(), console.out.find(advice))
            << console.out;
    }
}

} // namespace
