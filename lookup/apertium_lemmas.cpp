/*
 * Finds an Apertium analyser for a language on disk, loads it into lttoolbox and cuts the analyses
 * of a word down to their lemmas. ForLanguage turns the code into its three-letter form, has
 * FindTransducer choose a file and hands out an object only if the constructor could load it. An
 * object built directly may have failed to load, and its Lemmas then gives an empty list.
 */
#include "apertium_lemmas.h"

#include "language_codes.h"

#include <lttoolbox/fst_processor.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// The characters Apertium's stream format gives a meaning of their own; a
// word holding one is not looked up.
bool IsPlainWord(const QString& word)
{
    static const QString special = QStringLiteral("^$/\\<>@[]{}*+#~");
    return std::none_of(word.begin(), word.end(), [](QChar c) { return special.contains(c) || c.isSpace(); });
}

std::string FindTransducer(const std::string& code3, const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator pair(folder, error), end; !error && pair != end; pair.increment(error)) {
        // An entry that is not a readable folder sets only this inner error, so the search goes on
        // with the next pair.
        std::error_code inner;
        for (std::filesystem::directory_iterator file(pair->path(), inner), last; !inner && file != last;
             file.increment(inner)) {
            const std::string name = file->path().filename().string();
            // The first dot must be the one that begins the suffix: in "spa-eng.automorf.bin", 20
            // characters less 13 is 7, where that dot stands. A name with a further dot before the
            // suffix is passed over.
            if (name.starts_with(code3 + "-") && name.ends_with(".automorf.bin") &&
                name.find('.') == name.size() - std::string(".automorf.bin").size())
                found.push_back(file->path());
        }
    }
    // Directory order is unspecified; sorting makes the choice the same on each run.
    std::sort(found.begin(), found.end());
    const auto english = std::find_if(found.begin(), found.end(), [&](const std::filesystem::path& path) {
        return path.filename().string() == code3 + "-eng.automorf.bin";
    });
    if (english != found.end())
        return english->string();
    return found.empty() ? std::string() : found.front().string();
}

} // namespace

std::unique_ptr<CApertiumLemmas> CApertiumLemmas::ForLanguage(std::string_view code, const std::string& folder)
{
    const std::string code3 = LanguageCode3Of(code);
    if (code3.empty())
        return nullptr;
    const std::string path = FindTransducer(code3, folder);
    if (path.empty())
        return nullptr;
    auto lemmas = std::make_unique<CApertiumLemmas>(path);
    return lemmas->Valid() ? std::move(lemmas) : nullptr;
}

CApertiumLemmas::CApertiumLemmas(const std::string& path) : m_processor(std::make_unique<FSTProcessor>()), m_path(path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return;
    // lttoolbox checks little of what it reads; a file that is not one of
    // its transducers is not handed to it.
    char magic[4] = {};
    // The four bytes have no terminator, so the comparison gives their length.
    if (std::fread(magic, 1, sizeof magic, file) != sizeof magic || std::string_view(magic, 4) != "LTTB") {
        std::fclose(file);
        return;
    }
    // The check has read four bytes, and load must start from the first.
    std::rewind(file);
    // lttoolbox reports a damaged file by exceptions of the standard library.
    try {
        m_processor->load(file);
        m_processor->initBiltrans();
        m_valid = true;
    } catch (const std::exception&) {
        m_valid = false;
    }
    std::fclose(file);
}

// Defined here because the header only declares FSTProcessor, and unique_ptr needs the complete
// type to delete it.
CApertiumLemmas::~CApertiumLemmas() = default;

std::vector<std::string> CApertiumLemmas::Lemmas(const std::string& word) const
{
    std::vector<std::string> lemmas;
    const QString text = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    if (!m_valid || text.isEmpty() || text.size() > 100 || !IsPlainWord(text))
        return lemmas;
    // The transducer is walked letter by letter (biltrans): no stream, no
    // state kept from one word to the next.
    const UString input(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    const UString result = m_processor->biltrans(input, false);
    const QString analyses = QString::fromUtf16(result.data(), static_cast<qsizetype>(result.size()));
    for (const QString& analysis : analyses.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // An analysis like "de<pr>+el<det>" stops at index 2 and gives "de"; one that opens with a
        // marker gives nothing.
        qsizetype end = 0;
        while (end < analysis.size() && analysis[end] != QLatin1Char('<') && analysis[end] != QLatin1Char('+') &&
               analysis[end] != QLatin1Char('#'))
            ++end;
        if (end > 0)
            lemmas.push_back(analysis.left(end).toStdString());
    }
    return lemmas;
}
