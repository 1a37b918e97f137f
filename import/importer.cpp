#include "importer.h"

#include "desktop_entry.h"
#include "dictd_reader.h"
#include "direction_builder.h"
#include "import_error.h"
#include "output_folder.h"
#include "source_kind.h"
#include "stardict_reader.h"
#include "text_sources.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

#ifndef VORDANA_VERSION
#define VORDANA_VERSION "unknown"
#endif

namespace {

const char* const kLang1to2File = "lang1to2.txt";
const char* const kLang2to1File = "lang2to1.txt";
const char* const kConfigFile = "dict.cfg";
// The configuration reader keeps at most this much of a line.
const std::size_t kMaxConfigLine = 4095;

std::string EscapeConfigValue(const std::string& value)
{
    std::string escaped;
    for (const char c : value) {
        if (c == '\\' || c == '#')
            escaped += '\\';
        escaped += c == '\n' || c == '\r' ? ' ' : c;
    }
    return escaped;
}

// Reads one source into |forward|, and for a two-way source |backward|.
CSourceInfo ReadSource(const CSourceSpec& source, CDirectionBuilder& forward, CDirectionBuilder& backward,
                       const CReadOptions& options, CImportStats& stats)
{
    switch (source.kind) {
    case CSourceKind::Dictd:
        return ReadDictd(source.path, source.dataPath, forward, options, stats);
    case CSourceKind::StarDict:
        return ReadStarDict(source.path, forward, options, stats);
    case CSourceKind::TabSeparated:
        return ReadTabSeparated(source.path, forward, options, stats);
    case CSourceKind::Ding:
        return ReadDing(source.path, forward, backward, options, stats);
    }
    return {};
}

void CheckName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        throw CUsageError("the pair's name \"" + name + "\" cannot be a folder name; choose another with --name");
}

// Runs |work| on a thread of its own, or here when |runHere| is set, and
// passes on its exception when joined.
class CWorker
{
public:
    CWorker(std::function<void()> work, bool runHere)
    {
        if (runHere) {
            Run(work);
        } else {
            m_thread = std::thread([this, work] { Run(work); });
        }
    }
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_error)
            std::rethrow_exception(m_error);
    }
    ~CWorker()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void Run(const std::function<void()>& work)
    {
        try {
            work();
        } catch (...) {
            m_error = std::current_exception();
        }
    }
    std::thread m_thread;
    std::exception_ptr m_error;
};

// Progress of several workers as one figure: the mean of their shares.
class CCombinedProgress
{
public:
    CCombinedProgress(const CImportRequest& request, std::string phase, std::size_t parts)
        : m_request(request), m_phase(std::move(phase)), m_shares(parts, 0.0)
    {
    }
    std::function<void(double)> Part(std::size_t part)
    {
        if (!m_request.progress)
            return {};
        return [this, part](double share) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_shares[part] = share;
            double sum = 0;
            for (const double each : m_shares)
                sum += each;
            m_request.progress(m_phase, sum / static_cast<double>(m_shares.size()));
        };
    }

private:
    const CImportRequest& m_request;
    std::string m_phase;
    std::vector<double> m_shares;
    std::mutex m_mutex;
};

std::string Dash(const std::string& from, const std::string& to)
{
    return from + "\u2013" + to;
}

} // namespace

std::string DefaultDataHome()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !home[0])
        throw CUsageError("neither XDG_DATA_HOME nor HOME is set; name the output folder with --out");
    return std::string(home) + "/.local/share";
}

std::string ConfigText(const std::string& comment, const std::string& lang1to2, const std::string& lang2to1,
                       const std::string& lang1, const std::string& lang2)
{
    std::string text = "# " + comment + "\n";
    const std::pair<const char*, const std::string*> lines[] = {
        {"lang1to2", &lang1to2}, {"lang2to1", &lang2to1}, {"lang1", &lang1}, {"lang2", &lang2}};
    for (const auto& [key, value] : lines) {
        const std::string line = std::string(key) + " = " + EscapeConfigValue(*value);
        if (line.size() > kMaxConfigLine)
            throw CImportError(*value, "too long for a line of dict.cfg");
        text += line + "\n";
    }
    return text;
}

CImportResult RunImport(const CImportRequest& request)
{
    if (request.sources.empty() || request.sources.size() > 2)
        throw CUsageError("give one or two sources");
    std::vector<CSourceSpec> sources;
    for (const std::string& argument : request.sources)
        sources.push_back(ResolveSource(argument, request.dictdFolder));
    if (sources.size() == 2 && (sources[0].TwoWay() || sources[1].TwoWay()))
        throw CUsageError("a two-way source (" + (sources[0].TwoWay() ? sources[0] : sources[1]).argument +
                          ") makes both directions by itself; give it alone");

    CImportResult result;
    // Each reader and each direction counts into its own statistics, so that
    // the threads below never share one.
    CImportStats sourceStats[2];
    CImportStats directionStats[2];
    CDirectionBuilder forward(directionStats[0]);
    CDirectionBuilder backward(directionStats[1]);
    CSourceInfo infos[2];

    // Reading: two sources side by side, each into its own direction.
    {
        CCombinedProgress progress(request, "Reading", sources.size());
        std::vector<std::unique_ptr<CWorker>> workers;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            CReadOptions options{request.full, progress.Part(i)};
            CDirectionBuilder* target = i == 0 ? &forward : &backward;
            workers.push_back(std::make_unique<CWorker>(
                [&, i, options, target] {
                    infos[i] = ReadSource(sources[i], *target, backward, options, sourceStats[i]);
                    // With two sources each thread owns its direction, and
                    // the one that finishes first sorts while the other reads.
                    if (sources.size() == 2)
                        target->Sort();
                },
                sources.size() == 1));
        }
        for (auto& worker : workers)
            worker->Join();
    }
    if (sources.size() == 1 && !sources[0].TwoWay()) {
        forward.InvertInto(backward);
        sourceStats[0].remarks.push_back("The reverse direction (lang2to1) is derived by inverting " +
                                       sources[0].argument + ": each translation became a headword.");
    }

    const CSourceInfo& first = infos[0];
    result.lang1 = !request.lang1.empty() ? request.lang1 : !first.from.empty() ? first.from
                                                       : !infos[1].to.empty()  ? infos[1].to
                                                                                : "Language 1";
    result.lang2 = !request.lang2.empty() ? request.lang2 : !first.to.empty() ? first.to
                                                       : !infos[1].from.empty() ? infos[1].from
                                                                                 : "Language 2";
    const std::string name = !request.name.empty() ? request.name : first.shortName;
    CheckName(name);

    std::string folder = request.outFolder;
    if (folder.empty())
        folder = (request.dataHome.empty() ? DefaultDataHome() : request.dataHome) + "/vordana/" + name;
    folder = AbsolutePath(folder);
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    result.folder = folder;
    result.configPath = folder + "/" + kConfigFile;
    const std::string paths[2] = {folder + "/" + kLang1to2File, folder + "/" + kLang2to1File};

    // The direction files' buffers; declared first, they outlive the files,
    // which are closed after the writing threads, or on failure by |output|.
    std::vector<char> buffers[2] = {std::vector<char>(1 << 20), std::vector<char>(1 << 20)};
    COutputFiles output(request.force);
    output.CheckTarget(result.configPath);
    for (const std::string& path : paths)
        output.CheckTarget(path);
    std::string launcherFolder;
    if (request.launcher) {
        launcherFolder = (request.dataHome.empty() ? DefaultDataHome() : request.dataHome) + "/applications";
        result.launcherPath = launcherFolder + "/" + DesktopFileName(name);
        output.CheckTarget(result.launcherPath);
    }
    output.CreateFolders(folder);

    // Writing: both directions side by side; sorting is most of the work.
    {
        CCombinedProgress progress(request, "Writing", 2);
        CDirectionBuilder* builders[2] = {&forward, &backward};
        std::FILE* files[2] = {output.Begin(paths[0]), output.Begin(paths[1])};
        std::vector<std::unique_ptr<CWorker>> workers;
        for (int i = 0; i < 2; ++i) {
            workers.push_back(std::make_unique<CWorker>(
                [&, i] {
                    std::setvbuf(files[i], buffers[i].data(), _IOFBF, buffers[i].size());
                    result.stats.headwordsWritten[i] = builders[i]->Write(files[i], progress.Part(i));
                    // Both files reach the disk at once; Finish below syncs
                    // again, which is then quick, and reports any failure.
                    if (std::fflush(files[i]) == 0)
                        ::fsync(::fileno(files[i]));
                },
                false));
        }
        for (auto& worker : workers)
            worker->Join();
        for (std::FILE* file : files)
            output.Finish(file);
    }
    for (const CImportStats* stats : {&sourceStats[0], &sourceStats[1], &directionStats[0], &directionStats[1]})
        result.stats.Merge(*stats);

    std::string sourceList;
    for (const CSourceSpec& source : sources)
        sourceList += (sourceList.empty() ? "" : " and ") + source.argument;
    const std::string title = first.title.empty() ? Dash(result.lang1, result.lang2) : first.title;
    std::FILE* config = output.Begin(result.configPath);
    const std::string configText = ConfigText(title + ", imported by vordana-import " VORDANA_VERSION " from " + sourceList,
                                              paths[0], paths[1], result.lang1, result.lang2);
    std::fwrite(configText.data(), 1, configText.size(), config);
    output.Finish(config);

    if (request.launcher) {
        output.CreateFolders(launcherFolder);
        std::FILE* launcher = output.Begin(result.launcherPath);
        const std::string text = DesktopEntryText(Dash(result.lang1, result.lang2) + " (vordana)",
                                                  "Look up words in " + title, result.configPath);
        std::fwrite(text.data(), 1, text.size(), launcher);
        output.Finish(launcher);
    }
    output.Commit();
    return result;
}
