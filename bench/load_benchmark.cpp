// Load times of CDictionary::LoadFile against a minimal reference loader, for
// generated files of 10,000 to 1,000,000 entries in ascending, descending
// and random order, and the cost of selecting the last of 1,000,000 entries.
//
// The files are generated once per run into $VORDANA_BENCH_DATA (kept), or
// into a temporary folder that is removed at the end. Before timing, every
// file is loaded both ways and the two results are compared word by word,
// so both loaders are known to do the same job.
//
// Every load is timed in two settings. "reused": in this process, after an
// untimed load, so the memory malloc hands out has been touched before and
// the figure is the loader's own work. "new_process": the first and only
// load in a process started for it (this program, run with --load-once), as
// when the program starts; every page the load touches costs a page fault
// then, which is expensive on some virtual machines, so a PageFault benchmark
// measures that cost. Timing in-process loads with whatever malloc had left
// in its free lists gave figures that depended on the benchmarks run before.
//
// After the usual output a summary gives the ratios the goals are stated in
// (see docs/performance.md).

#include "huge_pages.h"
#include "bench_data_folder.h"
#include "dictionary.h"
#include "dictionary_generator.h"
#include "reference_loader.h"
#include "run_self.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <malloc.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::size_t kSizes[] = {10000, 100000, 1000000};
const EntryOrder kOrders[] = {EntryOrder::Ascending, EntryOrder::Descending, EntryOrder::Random};
const std::size_t kLargest = 1000000;
// The summary takes the median of these, which shrugs off a slow one.
const int kRepetitions = 5;

enum class Setting
{
    Reused,
    NewProcess,
};

const Setting kSettings[] = {Setting::Reused, Setting::NewProcess};

const char* SettingName(Setting setting)
{
    return setting == Setting::Reused ? "reused" : "new_process";
}

// The path of this program, for starting it again with --load-once.
std::string g_self;

struct BenchFile
{
    std::size_t entries;
    EntryOrder order;
    std::string path;
    std::uintmax_t bytes;
};

std::string FileName(std::size_t entries, EntryOrder order)
{
    return std::to_string(entries) + "-" + EntryOrderName(order) + ".txt";
}

// ---------------------------------------------------------------------------
// The files and the check that both loaders agree.

bool CheckLoadersAgree(const BenchFile& file)
{
    CDictionary dictionary;
    ReferenceDictionary reference;
    if (!dictionary.LoadFile(file.path.c_str()) || !LoadReference(file.path.c_str(), &reference)) {
        std::fprintf(stderr, "cannot load %s\n", file.path.c_str());
        return false;
    }
    if (static_cast<std::size_t>(dictionary.Count()) != file.entries || reference.entries.size() != file.entries) {
        std::fprintf(stderr, "%s: %zu entries generated, LoadFile has %d, the reference %zu\n", file.path.c_str(),
                     file.entries, dictionary.Count(), reference.entries.size());
        return false;
    }
    std::size_t position = 0;
    for (CDictEntry* entry = dictionary.EntryAt(0); entry; entry = dictionary.NextEntry(entry), ++position) {
        if (position >= reference.entries.size() || reference.entries[position].word != entry->Word()) {
            std::fprintf(stderr, "%s: the loaders differ at entry %zu\n", file.path.c_str(), position);
            return false;
        }
    }
    return true;
}

bool PrepareFiles(const std::filesystem::path& folder, std::vector<BenchFile>* files)
{
    for (std::size_t entries : kSizes) {
        for (EntryOrder order : kOrders) {
            BenchFile file{entries, order, (folder / FileName(entries, order)).string(), 0};
            std::string error;
            if (!WriteDictionaryFile(file.path, entries, order, kDefaultGeneratorSeed, &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return false;
            }
            file.bytes = std::filesystem::file_size(file.path);
            if (!CheckLoadersAgree(file))
                return false;
            files->push_back(file);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// The benchmarks.

long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void SetLoadCounters(benchmark::State& state, const BenchFile& file, long faults)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes));
    state.counters["entries/s"] =
        benchmark::Counter(static_cast<double>(file.entries), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

// One load by |loader| ("LoadFile" or "Reference"), construction and
// destruction included: they belong to a load.
bool LoadOnce(const std::string& loader, const char* path)
{
    if (loader == "LoadFile") {
        CDictionary dictionary;
        const bool loaded = dictionary.LoadFile(path) == 1;
        benchmark::DoNotOptimize(dictionary.Count());
        return loaded;
    }
    ReferenceDictionary reference;
    const bool loaded = LoadReference(path, &reference);
    benchmark::DoNotOptimize(reference.entries.data());
    return loaded;
}

// The child's side of a new-process load: prints "<seconds> <page faults>".
int LoadOnceAndReport(const std::string& loader, const char* path)
{
    const long faultsBefore = MinorFaults();
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = LoadOnce(loader, path);
    const auto stop = std::chrono::steady_clock::now();
    const long faults = MinorFaults() - faultsBefore;
    if (!loaded)
        return 1;
    std::printf("%.9f %ld\n", std::chrono::duration<double>(stop - start).count(), faults);
    return 0;
}

// Runs this program with --load-once and reads what it reports.
bool LoadInNewProcess(const std::string& loader, const std::string& path, double* seconds, long* faults)
{
    std::string output;
    if (!RunSelf({"--load-once", loader, path}, &output))
        return false;
    return std::sscanf(output.c_str(), "%lf %ld", seconds, faults) == 2;
}

void TimeLoads(benchmark::State& state, const BenchFile* file, const std::string& loader, Setting setting)
{
    long faults = 0;
    if (setting == Setting::Reused) {
        // Brings malloc's heap up to the size a load needs.
        if (!LoadOnce(loader, file->path.c_str())) {
            state.SkipWithError("load failed");
            return;
        }
        for (auto _ : state) {
            const long before = MinorFaults();
            if (!LoadOnce(loader, file->path.c_str())) {
                state.SkipWithError("load failed");
                break;
            }
            faults += MinorFaults() - before;
        }
    } else {
        for (auto _ : state) {
            double seconds = 0;
            long childFaults = 0;
            if (!LoadInNewProcess(loader, file->path, &seconds, &childFaults)) {
                state.SkipWithError("load in a new process failed");
                break;
            }
            state.SetIterationTime(seconds);
            faults += childFaults;
        }
    }
    SetLoadCounters(state, *file, faults);
}

// What one page fault costs here: the first touch of each page of a fresh
// anonymous mapping.
void TouchFreshPages(benchmark::State& state)
{
    const std::size_t pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t pages = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        void* mapping = mmap(nullptr, pages * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED) {
            state.SkipWithError("mmap failed");
            break;
        }
        volatile char* bytes = static_cast<char*>(mapping);
        for (std::size_t page = 0; page < pages; ++page)
            bytes[page * pageSize] = 1;
        munmap(mapping, pages * pageSize);
    }
    state.counters["per page"] = benchmark::Counter(static_cast<double>(pages),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// Loaded once for all the calls the library makes to the select benchmarks.
CDictionary* LargestDictionary(benchmark::State& state, const BenchFile& file)
{
    static std::unique_ptr<CDictionary> dictionary;
    if (!dictionary) {
        dictionary = std::make_unique<CDictionary>();
        if (!dictionary->LoadFile(file.path.c_str())) {
            dictionary.reset();
            state.SkipWithError("LoadFile failed");
            return nullptr;
        }
    }
    return dictionary.get();
}

// Calls in a row: the CPU overlaps one call with the next and everything is
// in cache, so this is the throughput of a warm call.
void SelectLastEntry(benchmark::State& state, const BenchFile* file)
{
    CDictionary* dictionary = LargestDictionary(state, *file);
    if (!dictionary)
        return;
    const int last = dictionary->Count() - 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary->SelectEntry(last));
}

// One call at a time with the caches emptied before it, as when a user
// jumps to the end of the list after doing something else. Timed by hand
// around the call alone: the library's pause and resume cost microseconds
// here, more than the call.
void SelectLastEntryCold(benchmark::State& state, const BenchFile* file)
{
    CDictionary* dictionary = LargestDictionary(state, *file);
    if (!dictionary)
        return;
    const int last = dictionary->Count() - 1;
    // Larger than the last-level cache of the machines we run on.
    std::vector<unsigned char> scratch(64u << 20);
    unsigned char round = 0;
    for (auto _ : state) {
        std::fill(scratch.begin(), scratch.end(), ++round);
        benchmark::ClobberMemory();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(dictionary->SelectEntry(last));
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
}

std::string LoadName(const char* loader, std::size_t entries, EntryOrder order, Setting setting)
{
    return std::string(loader) + "/" + EntryOrderName(order) + "/" + std::to_string(entries) + "/" +
           SettingName(setting);
}

void RegisterAll(const std::vector<BenchFile>& files)
{
    benchmark::RegisterBenchmark("PageFault/25600", TouchFreshPages)
        ->Arg(25600)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    for (Setting setting : kSettings) {
        for (const BenchFile& file : files) {
            for (const char* loader : {"LoadFile", "Reference"}) {
                const std::string name = LoadName(loader, file.entries, file.order, setting);
                auto* benchmark =
                    benchmark::RegisterBenchmark(name.c_str(), TimeLoads, &file, std::string(loader), setting);
                benchmark->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
                if (setting == Setting::Reused)
                    benchmark->UseRealTime();
                else
                    benchmark->UseManualTime();
                // A million-entry load takes about a second: one per
                // repetition keeps the whole run within a few minutes.
                if (file.entries >= kLargest)
                    benchmark->Iterations(1);
                else
                    benchmark->MinTime(file.entries >= 100000 ? 0.3 : 0.1);
            }
        }
    }
    for (const BenchFile& file : files) {
        if (file.entries == kLargest && file.order == EntryOrder::Random) {
            benchmark::RegisterBenchmark("SelectEntry/last/1000000", SelectLastEntry, &file)
                ->Unit(benchmark::kNanosecond)
                ->Repetitions(kRepetitions);
            benchmark::RegisterBenchmark("SelectEntry/last_cold/1000000", SelectLastEntryCold, &file)
                ->Unit(benchmark::kNanosecond)
                ->UseManualTime()
                ->Iterations(300)
                ->Repetitions(kRepetitions);
        }
    }
}

// ---------------------------------------------------------------------------
// The summary: medians of the repetitions, set against the goals.

class CSummaryReporter : public benchmark::ConsoleReporter
{
public:
    explicit CSummaryReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    m_medians[name] = seconds;
            } else {
                m_times[name].push_back(seconds);
                if (auto faults = run.counters.find("faults"); faults != run.counters.end())
                    m_faults[name].push_back(faults->second.value);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        PrintSummary(GetOutputStream());
    }

private:
    static double Median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    // The median of the repetitions; a run without repetitions has only one.
    bool Seconds(const std::string& name, double* seconds) const
    {
        if (auto median = m_medians.find(name); median != m_medians.end()) {
            *seconds = median->second;
            return true;
        }
        auto times = m_times.find(name);
        if (times == m_times.end() || times->second.empty())
            return false;
        *seconds = Median(times->second);
        return true;
    }

    double Faults(const std::string& name) const
    {
        auto faults = m_faults.find(name);
        return faults == m_faults.end() || faults->second.empty() ? 0 : Median(faults->second);
    }

    bool Ratio(std::size_t entries, EntryOrder order, Setting setting, double* ratio) const
    {
        double own = 0, reference = 0;
        if (!Seconds(LoadName("LoadFile", entries, order, setting), &own) ||
            !Seconds(LoadName("Reference", entries, order, setting), &reference))
            return false;
        *ratio = own / reference;
        return true;
    }

    void PrintSummary(std::ostream& out) const
    {
        char line[256];
        out << "\nSummary: median real time of the repetitions; faults per load\n";
        std::snprintf(line, sizeof line, "%-11s %-11s %9s %12s %12s %7s %10s %10s\n", "setting", "order", "entries",
                      "LoadFile ms", "reference ms", "ratio", "faults", "ref faults");
        out << line;
        for (Setting setting : kSettings) {
            for (EntryOrder order : kOrders) {
                for (std::size_t entries : kSizes) {
                    double own = 0, reference = 0;
                    const std::string ownName = LoadName("LoadFile", entries, order, setting);
                    const std::string referenceName = LoadName("Reference", entries, order, setting);
                    if (!Seconds(ownName, &own) || !Seconds(referenceName, &reference))
                        continue;
                    std::snprintf(line, sizeof line, "%-11s %-11s %9zu %12.2f %12.2f %7.2f %10.0f %10.0f\n",
                                  SettingName(setting), EntryOrderName(order), entries, own * 1e3, reference * 1e3,
                                  own / reference, Faults(ownName), Faults(referenceName));
                    out << line;
                }
            }
        }

        double pageFault = 0;
        if (Seconds("PageFault/25600", &pageFault)) {
            std::snprintf(line, sizeof line, "\nOne page fault (first touch of a fresh page): %.2f us\n",
                          pageFault / 25600 * 1e6);
            out << line;
        }

        out << "\nGoals\n";
        const auto goal = [&out, &line](const std::string& text, double value, double limit, const char* unit) {
            std::snprintf(line, sizeof line, "%-60s %10.4g%s (limit %g%s) %s\n", text.c_str(), value, unit, limit,
                          unit, value <= limit ? "met" : "MISSED");
            out << line;
        };
        for (Setting setting : kSettings) {
            const std::string suffix = std::string(", ") + SettingName(setting);
            double ratio = 0;
            if (Ratio(kLargest, EntryOrder::Random, setting, &ratio))
                goal("LoadFile / reference, 1,000,000 random" + suffix, ratio, 2.0, "x");
            if (Ratio(kLargest, EntryOrder::Ascending, setting, &ratio))
                goal("LoadFile / reference, 1,000,000 ascending" + suffix, ratio, 1.5, "x");
            for (EntryOrder order : kOrders) {
                double small = 0, large = 0;
                if (Seconds(LoadName("LoadFile", 100000, order, setting), &small) &&
                    Seconds(LoadName("LoadFile", kLargest, order, setting), &large)) {
                    goal(std::string("LoadFile growth 100,000 -> 1,000,000, ") + EntryOrderName(order) + suffix,
                         large / small, 12.0, "x");
                }
            }
        }
        double select = 0;
        if (Seconds("SelectEntry/last/1000000", &select))
            goal("SelectEntry of the last of 1,000,000, warm", select * 1e6, 50.0, " us");
        if (Seconds("SelectEntry/last_cold/1000000", &select))
            goal("SelectEntry of the last of 1,000,000, cold caches", select * 1e6, 50.0, " us");
        out.flush();
    }

    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, std::vector<double>> m_faults;
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char** argv)
{
    UseHugePagesForDictionaries();
    // A child started for one load keeps malloc's defaults, as the program has.
    if (argc == 4 && std::strcmp(argv[1], "--load-once") == 0)
        return LoadOnceAndReport(argv[2], argv[3]);

    // Every block from the heap, and the heap never shrinks by itself, so
    // that after one load the next reuses the same pages. By default large
    // blocks are mapped and unmapped one by one, and the threshold for that
    // moves with every free.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);

    std::error_code selfError;
    g_self = std::filesystem::read_symlink("/proc/self/exe", selfError).string();
    if (selfError) {
        std::fprintf(stderr, "cannot find this program's path: %s\n", selfError.message().c_str());
        return 1;
    }

    // Repetitions in random order, so that a slow minute on a shared machine
    // spreads over all benchmarks instead of skewing one. A later
    // --benchmark_enable_random_interleaving=false on the command line wins.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&argumentCount, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data()))
        return 1;

    const BenchDataFolder data("vordana-bench-");
    if (!data.Ready())
        return 1;
    const std::filesystem::path& folder = data.Path();

    std::fprintf(stderr, "Generating and checking the files in %s ...\n", folder.c_str());
    std::vector<BenchFile> files;
    files.reserve(std::size(kSizes) * std::size(kOrders));
    const bool prepared = PrepareFiles(folder, &files);
    if (prepared) {
        RegisterAll(files);
        // Colour only on a terminal, so saved output stays readable.
        CSummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                        : benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
    }
    return prepared ? 0 : 1;
}
