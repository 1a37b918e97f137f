#include "hunspell_lemmas.h"

#include <hunspell/hunspell.hxx>

#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// A file name made of the code cannot leave the folder.
bool IsPlainCode(std::string_view code)
{
    return !code.empty() && code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    });
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool HasBoth(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code error;
    return std::filesystem::is_regular_file(folder / (name + ".aff"), error) &&
           std::filesystem::is_regular_file(folder / (name + ".dic"), error);
}

// The name of the dictionary for |code| in |folder|, or empty.
std::string ChooseDictionary(const std::filesystem::path& folder, const std::string& code)
{
    std::string own = code;
    std::replace(own.begin(), own.end(), '-', '_');
    const std::string preferred[] = {own, code + "_" + Upper(code), code == "en" ? "en_US" : std::string()};
    for (const std::string& name : preferred)
        if (!name.empty() && HasBoth(folder, name))
            return name;
    std::vector<std::string> others;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::path file = it->path();
        const std::string stem = file.stem().string();
        if (file.extension() == ".dic" && stem.starts_with(code + "_") && HasBoth(folder, stem))
            others.push_back(stem);
    }
    std::sort(others.begin(), others.end());
    return others.empty() ? std::string() : others.front();
}

// The stems Hunspell found by taking a prefix off the word: in its
// analyses a flag stands before the stem ("fl:A st:move fl:S" for
// "removes"). Such a stem is another word ("move", "ad" for "reads").
std::vector<std::string> StemsWithoutPrefix(const std::vector<std::string>& analyses)
{
    std::vector<std::string> stems;
    for (const std::string& analysis : analyses) {
        const std::size_t stem = analysis.find("st:");
        const std::size_t flag = analysis.find("fl:");
        if (stem == std::string::npos || flag == std::string::npos || flag > stem)
            continue;
        const std::size_t end = analysis.find(' ', stem);
        stems.push_back(analysis.substr(stem + 3, end == std::string::npos ? std::string::npos : end - stem - 3));
    }
    return stems;
}

// |stem| with the prefix the word had before it put back: "removes" and
// "move" give "remove". Empty when the stem does not show in the word.
std::string WithPrefix(const std::string& word, const std::string& stem)
{
    // The stem's first letters, which its inflection leaves alone.
    const std::size_t kept = std::min<std::size_t>(stem.size(), 3);
    for (std::size_t at = 1; at < word.size(); ++at)
        if (word.compare(at, kept, stem, 0, kept) == 0)
            return word.substr(0, at) + stem;
    return std::string();
}

} // namespace

std::unique_ptr<CHunspellLemmas> CHunspellLemmas::ForLanguage(std::string_view code, const std::string& folder)
{
    if (!IsPlainCode(code))
        return nullptr;
    const std::filesystem::path base(folder);
    const std::string name = ChooseDictionary(base, std::string(code));
    if (name.empty())
        return nullptr;
    auto lemmas = std::make_unique<CHunspellLemmas>((base / (name + ".aff")).string(),
                                                    (base / (name + ".dic")).string());
    lemmas->m_name = name;
    return lemmas;
}

CHunspellLemmas::CHunspellLemmas(const std::string& affix, const std::string& words)
    : m_hunspell(std::make_unique<Hunspell>(affix.c_str(), words.c_str()))
{
    const std::string encoding = Upper(m_hunspell->get_dict_encoding());
    m_utf8 = encoding == "UTF-8" || encoding == "UTF8";
}

CHunspellLemmas::~CHunspellLemmas() = default;

void CHunspellLemmas::AddStems(const std::string& word, std::vector<std::string>& lemmas) const
{
    const QString text = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    std::string asked;
    if (m_utf8) {
        asked = word;
    } else {
        // A character ISO 8859-1 does not have cannot be in its words.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; }))
            return;
        const QByteArray latin1 = text.toLatin1();
        asked.assign(latin1.constData(), static_cast<std::size_t>(latin1.size()));
    }
    const std::vector<std::string> analyses = m_hunspell->analyze(asked);
    const std::vector<std::string> prefixed = StemsWithoutPrefix(analyses);
    // A stem also found without a prefix taken off is the word's own.
    const auto foundPlainly = [&](const std::string& stem) {
        return std::any_of(analyses.begin(), analyses.end(), [&](const std::string& analysis) {
            const std::size_t at = analysis.find("st:" + stem);
            const std::size_t flag = analysis.find("fl:");
            return at != std::string::npos && (flag == std::string::npos || flag > at);
        });
    };
    for (std::string stem : m_hunspell->stem(asked)) {
        if (std::find(prefixed.begin(), prefixed.end(), stem) != prefixed.end() && !foundPlainly(stem))
            stem = WithPrefix(asked, stem);
        if (stem.empty())
            continue;
        const std::string utf8 =
            m_utf8 ? stem : QString::fromLatin1(stem.data(), static_cast<qsizetype>(stem.size())).toStdString();
        if (std::find(lemmas.begin(), lemmas.end(), utf8) == lemmas.end())
            lemmas.push_back(utf8);
    }
}

std::vector<std::string> CHunspellLemmas::Lemmas(const std::string& word) const
{
    std::vector<std::string> lemmas;
    // Hunspell reads words of a sensible length only.
    if (word.empty() || word.size() > 200)
        return lemmas;
    AddStems(word, lemmas);
    const QString text = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    if (!text.isEmpty() && text == text.toLower() && text.front().isLetter()) {
        const QString capital = text.left(1).toUpper() + text.mid(1);
        if (capital != text)
            AddStems(capital.toStdString(), lemmas);
    }
    return lemmas;
}
