#include "language_analysers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool AnyGives(const std::vector<const CLemmaSource*>& analysers, const std::string& form, const std::string& lemma)
{
    return std::any_of(analysers.begin(), analysers.end(), [&](const CLemmaSource* source) {
        const std::vector<std::string> lemmas = source->Lemmas(form);
        return std::find(lemmas.begin(), lemmas.end(), lemma) != lemmas.end();
    });
}

// Read ahead on their thread or read when first asked for, the analysers
// are the same: Hunspell's then Apertium's, and none for a language that
// has neither.
TEST(LanguageAnalysers, ReadAheadOrWhenAskedTheyAreTheSame)
{
    struct Case
    {
        const char* label;
        const char* code;
        bool ahead;
        std::size_t count;
        const char* form;
        const char* lemma;
    };
    const Case cases[] = {
        {"Spanish read ahead", "es", true, 2, "es", "ser"},
        {"Spanish read when asked", "es", false, 2, "tiene", "tener"},
        {"German, Hunspell only, read ahead", "de", true, 1, "sagt", "sagen"},
        {"a language without analysers", "xx", true, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CLanguageAnalysers analysers(c.code);
        if (c.ahead) {
            analysers.ReadAhead();
            analysers.ReadAhead(); // a second call starts nothing more
        }
        const std::vector<const CLemmaSource*>& got = analysers.Get();
        ASSERT_EQ(c.count, got.size());
        if (c.count > 0) {
            EXPECT_TRUE(AnyGives(got, c.form, c.lemma));
        }
        // Asked again, the same ones, not read anew.
        EXPECT_EQ(&got, &analysers.Get());
        EXPECT_EQ(got, analysers.Get());
    }
}

} // namespace
