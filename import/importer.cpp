#include "importer.h"

#include "clean/entry_filters.h"
#include "import_error.h"
#include "invert/inverter.h"
#include "parallel_work.h"
#include "resolve/pair_kind.h"
#include "resolve/source_resolver.h"
#include "store/direction_store.h"
#include "text_encoding.h"
#include "write/config_text.h"
#include "write/desktop_entry.h"
#include "write/direction_names.h"
#include "write/direction_writer.h"
#include "write/output_files.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#ifndef VORDANA_VERSION
// Has to be a string literal, since it is joined to its neighbours in the text for ConfigText.
#define VORDANA_VERSION "unknown"
#endif

namespace {

const char* const kConfigFile = "dict.cfg";
// A source's title is a line of a comment and of a menu's tooltip.
const std::size_t kMaxTitle = 200;

bool HasControlCharacter(const std::string& text)
{
    // Without the cast, UTF-8 bytes would count as control characters where char is signed: 0xC3
    // would be -61, below 0x20.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Names and folders end up in dict.cfg, the desktop entry and file names,
// where a line break would make them name something else.
void CheckRequest(const CImportRequest& request)
{
    if (request.sources.empty() || request.sources.size() > 2)
        throw CUsageError("give one or two sources");
    const std::pair<const char*, const std::string*> names[] = {{"--out", &request.outFolder},
                                                                {"--name", &request.name},
                                                                {"--lang1", &request.lang1},
                                                                {"--lang2", &request.lang2}};
    for (const auto& [option, value] : names)
        if (HasControlCharacter(*value))
            throw CUsageError("the value of " + std::string(option) +
                              " holds a line break or another control character");
}

// Called apart from CheckRequest because the name may come from the source, which is known only
// after reading. A slash or ".." would lead the default folder out of its place.
void CheckName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos || HasControlCharacter(name))
        throw CUsageError("the pair's name \"" + name + "\" cannot be a folder name; choose another with --name");
}

// A language name or title from a source, fit to be shown: UTF-8, no
// control characters, not too long.
std::string Shown(const std::string& text)
{
    return CommentText(text, kMaxTitle);
}

std::string Dash(const std::string& from, const std::string& to)
{
    return from + "\u2013" + to;
}

// Writes |text| as the file |path| of |output|.
void WriteSmallFile(COutputFiles& output, const std::string& path, const std::string& text)
{
    std::unique_ptr<CFileWriter> file = output.Begin(path);
    file->Write(text);
    file->Close();
}

} // namespace

std::string DefaultDataHome()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and HOME is used: /home/u gives
    // /home/u/.local/share.
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !home[0])
        throw CUsageError("neither XDG_DATA_HOME nor HOME is set; name the output folder with --out");
    return std::string(home) + "/.local/share";
}

namespace {

bool TwoWay(const CSourcePlan& source)
{
    return source.format->twoWay;
}

// The resolve stage: a reader for each source argument.
std::vector<CSourcePlan> ResolveSources(const CImportRequest& request)
{
    std::vector<CSourcePlan> sources;
    for (const std::string& argument : request.sources)
        sources.push_back(ResolveSource(argument, request.dictdFolder));
    if (sources.size() == 2 && (TwoWay(sources[0]) || TwoWay(sources[1])))
        throw CUsageError("a two-way source (" + (TwoWay(sources[0]) ? sources[0] : sources[1]).argument +
                          ") makes both directions by itself; give it alone");
    return sources;
}

// What the stages hand on: one store per direction, and what was read of
// each source. Each reader and each direction counts into its own
// statistics, so that the threads never share one.
struct CPipeline
{
    std::vector<CSourcePlan> sources;
    CDirectionStore stores[2];
    CSourceInfo infos[2];
    CImportStats sourceStats[2];
    CImportStats directionStats[2];
    // A single one-way source, whose reverse direction may be inverted.
    bool mayInvert = false;
};

// The read and clean stages, into the stores: two sources side by side.
void ReadSources(const CImportRequest& request, CPipeline& pipeline)
{
    const std::vector<CSourcePlan>& sources = pipeline.sources;
    CScriptSample samples[2];
    CCombinedProgress progress(request.progress, "Reading", sources.size());
    std::vector<std::unique_ptr<CWorker>> workers;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        workers.push_back(std::make_unique<CWorker>(
            [&, i] {
                CImportStats& stats = pipeline.sourceStats[i];
                CCleaningSink cleaned(pipeline.stores[i], request.full, stats, &samples[i]);
                CCleaningSink reverse(pipeline.stores[1], request.full, stats);
                CReadContext context;
                context.sinks[0] = &cleaned;
                context.sinks[1] = TwoWay(sources[i]) ? &reverse : nullptr;
                context.full = request.full;
                context.progress = progress.Part(i);
                context.stats = &stats;
                CSourceInfo& info = pipeline.infos[i];
                info = ReadSource(sources[i], context);
                info.scriptsCompared = samples[i].Compared();
                info.scriptsDiffering = samples[i].Differing();
                // With two sources each thread owns its direction, and the
                // one that finishes first sorts while the other reads.
                if (sources.size() == 2)
                    pipeline.stores[i].Sort();
            },
            sources.size() == 1 || !request.sideBySide));
    }
    for (auto& worker : workers)
        worker->Join();
}

// The invert stage, unless the source is a one-language dictionary; sets
// whether it is one.
void InvertIfOneWay(const CImportRequest& request, CPipeline& pipeline, CImportResult& result)
{
    const CSourceInfo& first = pipeline.infos[0];
    const std::string& argument = pipeline.sources[0].argument;
    result.oneLanguage = pipeline.mayInvert && !request.invert && MakesOneLanguagePair(first);
    if (pipeline.mayInvert && !result.oneLanguage) {
        InvertInto(pipeline.stores[0], pipeline.stores[1], pipeline.sourceStats[0]);
        if (pipeline.stores[1].Records().empty() && first.definesWords)
            throw CUsageError("--invert: " + argument + " has no translations or definitions to invert");
        pipeline.sourceStats[0].remarks.push_back("The reverse direction (lang2to1) is derived by inverting " +
                                                  argument + ": each translated word became a headword.");
    } else if (result.oneLanguage) {
        pipeline.sourceStats[0].remarks.push_back(
            "One-language dictionary: both directions are the same file, lang1to2 "
            "(--invert makes a reverse direction of the words of its definitions instead).");
    }
}

// Where the pair goes and what it is called.
struct COutputPlan
{
    std::string name;
    std::string folder;
    // The direction files, named once the folder is claimed.
    std::string paths[2];
    std::string launcherFolder;
    std::string title;
};

COutputPlan PlanOutput(const CImportRequest& request, const CPipeline& pipeline, CImportResult& result)
{
    COutputPlan plan;
    const CSourceInfo& first = pipeline.infos[0];
    const CSourceInfo& second = pipeline.infos[1];
    const std::string oneLanguage = result.oneLanguage ? Shown(OneLanguageName(first)) : "";
    result.lang1 = !request.lang1.empty() ? request.lang1
                   : result.oneLanguage   ? oneLanguage
                   : !first.from.empty()  ? Shown(first.from)
                   : !second.to.empty()   ? Shown(second.to)
                                          : "Language 1";
    result.lang2 = !request.lang2.empty() ? request.lang2
                   : result.oneLanguage   ? oneLanguage
                   : !first.to.empty()    ? Shown(first.to)
                   : !second.from.empty() ? Shown(second.from)
                                          : "Language 2";
    plan.name = !request.name.empty() ? request.name : first.shortName;
    CheckName(plan.name);
    std::string dataHome;
    const auto getDataHome = [&] {
        if (dataHome.empty())
            dataHome = request.dataHome.empty() ? DefaultDataHome() : request.dataHome;
        return dataHome;
    };
    plan.folder = AbsolutePath(!request.outFolder.empty() ? request.outFolder
                                                          : getDataHome() + "/vordana/" + plan.name);
    if (HasControlCharacter(plan.folder))
        throw CUsageError("the output folder " + plan.folder +
                          " holds a line break or another control character; choose another with --out");
    result.folder = plan.folder;
    result.configPath = plan.folder + "/" + kConfigFile;
    if (request.outFolder.empty())
        result.namedConfigPath = AbsolutePath(getDataHome() + "/vordana/" + plan.name + ".cfg");
    if (request.launcher) {
        // Desktop entries are UTF-8 through and through.
        if (!IsValidUtf8(result.configPath) || !IsValidUtf8(result.lang1) || !IsValidUtf8(result.lang2))
            throw CUsageError("a desktop entry (--launcher) can only start a pair whose folder and language names "
                              "are UTF-8; choose others with --out, --lang1 and --lang2");
        plan.launcherFolder = AbsolutePath(getDataHome() + "/applications");
        result.launcherPath = plan.launcherFolder + "/" + DesktopFileName(plan.name);
    }
    plan.title = Shown(first.title.empty() ? Dash(result.lang1, result.lang2) : first.title);
    return plan;
}

// Refuses to overwrite what is there without --force, claims the folder
// and names the direction files. Without --force the first import's names
// must be free too; with it, the direction files take names the folder
// does not hold, and the configuration is switched to them
// (direction_names.h).
void PrepareOutput(const CImportRequest& request, COutputPlan& plan, CImportResult& result, COutputFiles& output)
{
    const bool firstNames = !request.force;
    for (const std::string& path :
         {result.configPath, firstNames ? DirectionFilePath(plan.folder, 0, 0) : std::string(),
          firstNames && !result.oneLanguage ? DirectionFilePath(plan.folder, 1, 0) : std::string(),
          result.namedConfigPath, result.launcherPath})
        if (!path.empty())
            output.CheckTarget(path);
    output.CreateFolders(plan.folder);
    output.Lock(plan.folder);
    RemoveLeftTemporaries(plan.folder, result.namedConfigPath);
    const int generation = request.force ? FreeGeneration(plan.folder, result.oneLanguage) : 0;
    plan.paths[0] = DirectionFilePath(plan.folder, 0, generation);
    plan.paths[1] = DirectionFilePath(plan.folder, result.oneLanguage ? 0 : 1, generation);
    result.directionFiles[0] = plan.paths[0];
    result.directionFiles[1] = plan.paths[1];
    if (request.force)
        for (const std::string& old : OtherDirectionFiles(plan.folder, {plan.paths[0], plan.paths[1]}))
            output.RemoveOnCommit(old);
}

// The order and write stages for both directions side by side; sorting is
// most of the work. A one-language pair has one file.
void WriteDirections(const CImportRequest& request, CPipeline& pipeline, const COutputPlan& plan, COutputFiles& output,
                     CImportResult& result)
{
    const int files = result.oneLanguage ? 1 : 2;
    CCombinedProgress progress(request.progress, "Writing", static_cast<std::size_t>(files));
    std::unique_ptr<CFileWriter> writers[2];
    for (int i = 0; i < files; ++i)
        writers[i] = output.Begin(plan.paths[i]);
    std::vector<std::unique_ptr<CWorker>> workers;
    for (int i = 0; i < files; ++i) {
        workers.push_back(std::make_unique<CWorker>(
            [&, i] {
                // Two sources were sorted as they were read, so each writer
                // may read the other's store.
                const CDirectionStore* other = pipeline.sources.size() == 2 ? &pipeline.stores[1 - i] : nullptr;
                result.stats.headwordsWritten[i] = WriteDirection(pipeline.stores[i], other, *writers[i],
                                                                  progress.Part(i), pipeline.directionStats[i]);
                // Both files reach the disk at once; Close below syncs
                // again, which is then quick, and reports any failure.
                writers[i]->Sync();
            },
            !request.sideBySide || files == 1));
    }
    for (auto& worker : workers)
        worker->Join();
    for (int i = 0; i < files; ++i)
        writers[i]->Close();
    if (result.oneLanguage)
        result.stats.headwordsWritten[1] = result.stats.headwordsWritten[0];
}

// dict.cfg, its twin beside the default folder and the desktop entry.
void WriteSideFiles(const CImportRequest& request, const CPipeline& pipeline, const COutputPlan& plan,
                    COutputFiles& output, const CImportResult& result)
{
    std::string sourceList;
    for (const CSourcePlan& source : pipeline.sources)
        sourceList += (sourceList.empty() ? "" : " and ") + source.argument;
    const std::string configText = ConfigText(plan.title + ", imported by vordana-import " VORDANA_VERSION " from " +
                                                  sourceList,
                                              plan.paths[0], plan.paths[1], result.lang1, result.lang2);
    WriteSmallFile(output, result.configPath, configText);
    if (!result.namedConfigPath.empty())
        WriteSmallFile(output, result.namedConfigPath, configText);
    if (request.launcher) {
        output.CreateFolders(plan.launcherFolder);
        WriteSmallFile(output, result.launcherPath,
                       DesktopEntryText(Dash(result.lang1, result.lang2) + " (vordana)",
                                        "Look up words in " + plan.title, result.configPath));
    }
}

} // namespace

CImportResult RunImport(const CImportRequest& request)
{
    CheckRequest(request);
    CPipeline pipeline;
    pipeline.sources = ResolveSources(request);
    // Only a direction that may be inverted keeps the words of its lines.
    pipeline.mayInvert = pipeline.sources.size() == 1 && !TwoWay(pipeline.sources[0]);
    if (request.invert && !pipeline.mayInvert)
        throw CUsageError("--invert makes the reverse direction of a single one-way source; " +
                          std::string(pipeline.sources.size() == 2 ? "two sources make both directions"
                                                                   : "a two-way source makes both directions itself"));
    pipeline.stores[0].KeepWords(pipeline.mayInvert);
    pipeline.stores[0].KeepDefinitionWords(request.invert);

    ReadSources(request, pipeline);
    CImportResult result;
    InvertIfOneWay(request, pipeline, result);
    COutputPlan plan = PlanOutput(request, pipeline, result);
    COutputFiles output(request.force);
    PrepareOutput(request, plan, result, output);
    WriteDirections(request, pipeline, plan, output, result);
    for (const CImportStats* stats :
         {&pipeline.sourceStats[0], &pipeline.sourceStats[1], &pipeline.directionStats[0], &pipeline.directionStats[1]})
        result.stats.Merge(*stats);
    WriteSideFiles(request, pipeline, plan, output, result);
    output.Commit();
    return result;
}
