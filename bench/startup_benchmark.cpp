// Start-up of the real main window, driven offscreen, on a generated pair of
// dictionary files in random order (500,000 entries per direction unless
// --entries says otherwise):
//
//   startup_benchmark [--entries N] [--repetitions N]
//   startup_benchmark --folder DIR [--sample DIR] [--repetitions N]
//
// The files and their dict.cfg are generated into $VORDANA_BENCH_DATA (kept),
// or into a temporary folder that is removed at the end. With --folder the
// pair is the one DIR/dict.cfg names, such as a real dictionary, and with
// --sample every repetition also starts the window on the pair of that
// folder, whose peak memory is the baseline of the pair's.
//
// A start-up happens once per process, so every measurement runs in a child
// process started for it (this program with --child), from the folder that
// holds dict.cfg, as the program is started. Each repetition runs four
// children, in an order that rotates from one repetition to the next:
//
// - startup: constructs CDictMainDialog and runs DoModal until the modal
//   loop's first turn; progress reports, seen through ObserveProgressReports,
//   give the fill of the word list; then it selects words as a user would
//   and times the translations;
// - pair: CDictPair::Load of dict.cfg without progress reports, the data
//   layer alone;
// - pair_progress: the same load with the window's progress reports, so with
//   the progress window the start-up shows;
// - reference: the reference loader (reference_loader.h) on the same two
//   files, both kept in memory as the pair keeps them.
//
// Times are clock time, with the process's processor time beside them,
// which other work on a shared machine hardly moves. Memory is VmRSS, and
// malloc's count of bytes in use, which also sees blocks placed in pages an
// earlier free left resident. The summary gives the median of each figure
// and the goals of docs/performance.md.

#include "huge_pages.h"
#include "bench_data_folder.h"
#include "config_file.h"
#include "dialog_keys.h"
#include "dict_app.h"
#include "dict_main_dialog.h"
#include "dictionary.h"
#include "dictionary_generator.h"
#include "list_box_window.h"
#include "platform_window.h"
#include "progress_sink.h"
#include "reference_loader.h"
#include "run_self.h"
#include "resource.h"
#include "test_seam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

const std::size_t kDefaultEntries = 500000;
const int kDefaultRepetitions = 5;
// Direction 1 gets other words than direction 0, as a real pair has.
const std::uint64_t kSecondSeed = kDefaultGeneratorSeed + 1;
// Words whose translations are shown, besides the first, middle and last.
const int kSampledWords = 200;

const char* const kChildKinds[] = {"startup", "pair", "pair_progress", "reference"};

std::string g_self;
// When the parent spawned this child, on the clock every process shares.
Clock::time_point g_spawned;
Clock::time_point g_mainEntered;
// The two dictionary files, as the children are told them.
std::string g_files[2];

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Processor time of the whole process (all threads), in ms. Other work on a
// shared machine stretches the clock time of a phase but hardly this.
double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Processor time of this thread alone, in ms, for the short timings.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A field of /proc/self/status that is given in kB, such as VmRSS; -1 when
// it is missing.
long long StatusKb(const char* field)
{
    std::ifstream file("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(file, line)) {
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::stoll(line.substr(length + 1));
    }
    return -1;
}

// Bytes malloc has handed out and not got back. Resident memory misses what
// reuses pages an earlier free left resident; this does not.
long long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

std::string FileName(std::size_t entries, int direction)
{
    return "pair-" + std::to_string(entries) + (direction == 0 ? "-lang1to2.txt" : "-lang2to1.txt");
}

std::string ConfigPath()
{
    std::error_code error;
    return (std::filesystem::current_path(error) / "dict.cfg").string();
}

// Children print "figure <name> <value>" lines on standard output, which
// also carries what the configuration reader echoes.
void Put(const char* name, double value)
{
    std::printf("figure %s %.6f\n", name, value);
}

// ---------------------------------------------------------------------------
// The start-up child.

struct Reports
{
    bool filling = false;
    bool filled = false;
    int loadReports = 0;
    int fillReports = 0;
    int lastLoadValue = 0;
    Clock::time_point secondFileStart;
    Clock::time_point firstLoadReport;
    Clock::time_point lastLoadReport;
    Clock::time_point fillStart;
    Clock::time_point fillEnd;
    double fillStartCpu = 0;
    double fillEndCpu = 0;
    long long rssLoadedKb = -1;
    long long rssFilledKb = -1;
    long long heapLoaded = 0;
    long long heapFilled = 0;
    long faultsLoaded = 0;
    long faultsFilled = 0;
};

Reports g_reports;

// The fill's first report is 0, which a file load never reports (its first
// is 5), and its last is 100. Memory is read before the fill's clock starts
// and after it stops, so reading it costs the fill nothing.
void OnReport(int value)
{
    Reports& reports = g_reports;
    if (reports.filled)
        return;
    if (!reports.filling && value == 0) {
        reports.rssLoadedKb = StatusKb("VmRSS");
        reports.heapLoaded = HeapInUse();
        reports.faultsLoaded = MinorFaults();
        reports.filling = true;
        reports.fillStartCpu = CpuMs();
        reports.fillStart = Clock::now();
    }
    if (reports.filling) {
        ++reports.fillReports;
        if (value == 100) {
            reports.fillEnd = Clock::now();
            reports.fillEndCpu = CpuMs();
            reports.faultsFilled = MinorFaults();
            reports.rssFilledKb = StatusKb("VmRSS");
            reports.heapFilled = HeapInUse();
            reports.filling = false;
            reports.filled = true;
        }
        return;
    }
    ++reports.loadReports;
    reports.lastLoadReport = Clock::now();
    if (reports.loadReports == 1)
        reports.firstLoadReport = reports.lastLoadReport;
    // The second file's reports start again from a low value.
    if (value < reports.lastLoadValue && reports.secondFileStart == Clock::time_point())
        reports.secondFileStart = reports.lastLoadReport;
    reports.lastLoadValue = value;
}

// What the translation box should show for |row|: the translations one per
// line, as the window joins them (the 32 KiB cap is never reached here).
std::string ExpectedTranslations(CDictionary* dictionary, int row)
{
    dictionary->SelectEntry(row);
    std::string text;
    for (int n = 0;; ++n) {
        char* translation = dictionary->CopyTranslation(n);
        if (!translation)
            break;
        text += translation;
        text += "\r\n";
        std::free(translation);
    }
    return text;
}

std::string WindowText(CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return text.Str();
}

// Runs |script| in the modal loop's first turn: the dialog shows just before
// its loop starts, and a zero timer queued then runs as the loop's first work.
class ShownWatcher : public QObject
{
public:
    ShownWatcher(CDialog& dialog, std::function<void()> script) : m_dialog(dialog), m_script(std::move(script)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_queued && event->type() == QEvent::Show && IsWindow(m_dialog.m_hWnd) &&
            watched == m_dialog.m_hWnd->Widget()) {
            m_queued = true;
            QTimer::singleShot(0, [this] { m_script(); });
        }
        return false;
    }

private:
    CDialog& m_dialog;
    std::function<void()> m_script;
    bool m_queued = false;
};

// Clicks the radio button |id| of |dialog| and times until the list is
// refilled and painted; -1 when the list does not then hold |count| words.
double TimeSwitch(CDialog& dialog, int id, int count, ListBoxWindow* list, double* cpuMs)
{
    CWnd* button = dialog.GetDlgItem(id);
    auto* widget = button ? qobject_cast<QAbstractButton*>(button->m_hWnd->Widget()) : nullptr;
    if (!widget)
        return -1;
    const double startCpu = CpuMs();
    const Clock::time_point start = Clock::now();
    widget->click();
    QApplication::processEvents();
    QApplication::processEvents();
    const double took = Milliseconds(start, Clock::now());
    *cpuMs = CpuMs() - startCpu;
    return list->Rows().Count() == count ? took : -1;
}

int RunStartup(int& argc, char** argv, std::size_t entries)
{
    const Clock::time_point qtStart = Clock::now();
    QApplication qt(argc, argv);
    // As the program's own entry point prepares the application.
    InstallDialogKeys();
    CDictApp application;
    application.SetNameFromExecutable("vordana");
    QApplication::setApplicationName(QString::fromUtf8(AfxGetAppName()));

    bool failed = false;
    PlatformTestSeam::AnswerMessageBoxes([&failed](const PlatformTestSeam::MessageBoxRequest& request) {
        std::fprintf(stderr, "unexpected message box: %s\n", request.text.c_str());
        failed = true;
        return IDOK;
    });
    ObserveProgressReports(OnReport);

    const long long rssBaseKb = StatusKb("VmRSS");
    const long faultsBase = MinorFaults();
    Clock::time_point start, constructed, shown, settleStart, settled;
    long faultsShown = 0;
    long long rssShownKb = -1, rssSettledKb = -1, listBytes = 0, headwordBytes = 0, headwordCount = 0;
    std::vector<double> selectTimes;
    long long peakShownKb = -1;
    double switchTo1 = -1, switchTo0 = -1, switchTo1Cpu = 0, switchTo0Cpu = 0;
    double selectLast = 0, selectLastPaint = 0, selectLastAgain = 0, reportsAlone = 0, selectCpuMax = 0;
    long long heapShown = 0, heapSettled = 0;

    std::unique_ptr<CDictMainDialog> dialog;
    std::unique_ptr<ShownWatcher> watcher;
    double startCpu = 0, shownCpu = 0;
    const auto script = [&] {
        shown = Clock::now();
        shownCpu = CpuMs();
        faultsShown = MinorFaults() - faultsBase;
        rssShownKb = StatusKb("VmRSS");
        peakShownKb = StatusKb("VmHWM");
        heapShown = HeapInUse();

        // What the first turn still has queued (the list's layout, the first
        // paint) runs before a person can click.
        settleStart = Clock::now();
        QApplication::processEvents();
        QApplication::processEvents();
        settled = Clock::now();
        rssSettledKb = StatusKb("VmRSS");
        heapSettled = HeapInUse();

        CWnd* listItem = dialog->GetDlgItem(IDC_WORDS);
        CWnd* box = dialog->GetDlgItem(IDC_TRANSLATION);
        auto* list = listItem ? dynamic_cast<ListBoxWindow*>(listItem->m_hWnd) : nullptr;
        CDictionary* dictionary = dialog->Pair().GetCurrent();
        if (!list || !box || !dictionary || list->Rows().Count() != dictionary->Count() ||
            (entries != 0 && static_cast<std::size_t>(dictionary->Count()) != entries)) {
            std::fprintf(stderr, "the window did not list the %zu words of direction 0\n", entries);
            failed = true;
            dialog->EndDialog(-1);
            return;
        }
        listBytes = static_cast<long long>(list->Items().BytesUsed());
        for (CDictEntry* entry = dictionary->EntryAt(0); entry; entry = dictionary->NextEntry(entry)) {
            headwordBytes += static_cast<long long>(std::strlen(entry->Word()));
            ++headwordCount;
        }

        // One selection as the user makes it; LBN_SELCHANGE fills the box
        // before SelectByUser returns. The text is checked afterwards.
        const auto select = [&](int row) {
            box->SetWindowText("");
            const double beforeCpu = ThreadCpuMs();
            const Clock::time_point before = Clock::now();
            list->SelectByUser(row);
            const double took = Milliseconds(before, Clock::now());
            selectCpuMax = std::max(selectCpuMax, ThreadCpuMs() - beforeCpu);
            const std::string shownText = WindowText(box);
            if (shownText.empty() || shownText != ExpectedTranslations(dictionary, row)) {
                std::fprintf(stderr, "wrong translations shown for row %d\n", row);
                failed = true;
            }
            return took;
        };

        const int last = dictionary->Count() - 1;
        selectLast = select(last);
        selectTimes.push_back(selectLast);
        // Then the repaint that shows the selection and the text.
        const Clock::time_point paintStart = Clock::now();
        QApplication::processEvents();
        selectLastPaint = Milliseconds(paintStart, Clock::now());

        std::vector<int> rows = {0, last / 2};
        std::uint64_t state = 12345;
        for (int i = 0; i < kSampledWords; ++i) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            rows.push_back(static_cast<int>((state >> 33) % static_cast<std::uint64_t>(last + 1)));
        }
        for (int row : rows) {
            selectTimes.push_back(select(row));
            QApplication::processEvents();
        }
        selectLastAgain = select(last);
        selectTimes.push_back(selectLastAgain);

        // The fill's progress reports on their own, the same values in the
        // same number, to tell their share of the fill from the listing's.
        const Clock::time_point reportsStart = Clock::now();
        for (int position = 0; position < dictionary->Count(); position += 1000)
            ProgressSink(std::min(position / 1000, 99));
        ProgressSink(100);
        reportsAlone = Milliseconds(reportsStart, Clock::now());

        // Switching direction as the user does, and back.
        CDictPair& pair = dialog->Pair();
        pair.SelectDirection(1);
        const int count1 = pair.GetCurrent() ? pair.GetCurrent()->Count() : -1;
        pair.SelectDirection(0);
        const int count0 = dictionary->Count();
        switchTo1 = TimeSwitch(*dialog, IDC_LANGUAGE2, count1, list, &switchTo1Cpu);
        switchTo0 = TimeSwitch(*dialog, IDC_LANGUAGE1, count0, list, &switchTo0Cpu);
        if (switchTo1 < 0 || switchTo0 < 0) {
            std::fprintf(stderr, "switching direction did not refill the list\n");
            failed = true;
        }
        dialog->EndDialog(0);
    };

    startCpu = CpuMs();
    start = Clock::now();
    dialog = std::make_unique<CDictMainDialog>();
    constructed = Clock::now();
    watcher = std::make_unique<ShownWatcher>(*dialog, script);
    qt.installEventFilter(watcher.get());
    application.m_pMainWnd = dialog.get();
    dialog->DoModal();
    application.m_pMainWnd = nullptr;
    qt.removeEventFilter(watcher.get());
    ObserveProgressReports(nullptr);
    PlatformTestSeam::AnswerMessageBoxes(nullptr);

    const Reports& reports = g_reports;
    if (failed || !reports.filled || shown == Clock::time_point()) {
        if (!reports.filled)
            std::fprintf(stderr, "the list fill never reported 100\n");
        return 1;
    }
    std::sort(selectTimes.begin(), selectTimes.end());

    Put("startup_ms", Milliseconds(start, shown));
    Put("process_ms", Milliseconds(g_spawned, g_mainEntered));
    Put("qt_setup_ms", Milliseconds(qtStart, start));
    Put("spawn_to_shown_ms", Milliseconds(g_spawned, shown));
    Put("spawn_to_settled_ms", Milliseconds(g_spawned, settled));
    Put("load0_ms", Milliseconds(start, reports.secondFileStart));
    Put("load1_ms", Milliseconds(reports.secondFileStart, reports.fillStart));
    Put("peak_shown_kb", static_cast<double>(peakShownKb));
    Put("switch_to_1_ms", switchTo1);
    Put("switch_to_0_ms", switchTo0);
    Put("switch_to_1_cpu_ms", switchTo1Cpu);
    Put("switch_to_0_cpu_ms", switchTo0Cpu);
    Put("spawn_to_shown_cpu_ms", shownCpu);
    Put("startup_cpu_ms", shownCpu - startCpu);
    Put("fill_cpu_ms", reports.fillEndCpu - reports.fillStartCpu);
    Put("construct_ms", Milliseconds(start, constructed));
    Put("to_first_load_report_ms", Milliseconds(start, reports.firstLoadReport));
    Put("to_loaded_ms", Milliseconds(start, reports.fillStart));
    Put("after_last_load_report_ms", Milliseconds(reports.lastLoadReport, reports.fillStart));
    Put("fill_ms", Milliseconds(reports.fillStart, reports.fillEnd));
    Put("after_fill_ms", Milliseconds(reports.fillEnd, shown));
    Put("settle_ms", Milliseconds(settleStart, settled));
    Put("load_reports", reports.loadReports);
    Put("fill_reports", reports.fillReports);
    Put("startup_faults", static_cast<double>(faultsShown));
    Put("fill_reports_alone_ms", reportsAlone);
    Put("select_last_ms", selectLast);
    Put("select_last_paint_ms", selectLastPaint);
    Put("select_last_again_ms", selectLastAgain);
    Put("select_median_ms", selectTimes[selectTimes.size() / 2]);
    Put("select_max_ms", selectTimes.back());
    Put("select_max_cpu_ms", selectCpuMax);
    Put("selections", static_cast<double>(selectTimes.size()));
    Put("fill_faults", static_cast<double>(reports.faultsFilled - reports.faultsLoaded));
    Put("heap_fill_growth_kb", static_cast<double>(reports.heapFilled - reports.heapLoaded) / 1024);
    Put("heap_shown_growth_kb", static_cast<double>(heapShown - reports.heapFilled) / 1024);
    Put("heap_settled_growth_kb", static_cast<double>(heapSettled - reports.heapFilled) / 1024);
    Put("rss_base_kb", static_cast<double>(rssBaseKb));
    Put("rss_loaded_kb", static_cast<double>(reports.rssLoadedKb));
    Put("rss_filled_kb", static_cast<double>(reports.rssFilledKb));
    Put("rss_shown_kb", static_cast<double>(rssShownKb));
    Put("rss_settled_kb", static_cast<double>(rssSettledKb));
    Put("list_bytes", static_cast<double>(listBytes));
    Put("headword_bytes", static_cast<double>(headwordBytes));
    Put("headword_count", static_cast<double>(headwordCount));
    return 0;
}

// ---------------------------------------------------------------------------
// The load children.

int RunPairLoad(int& argc, char** argv, bool withProgress)
{
    // The progress window needs the application; the bare load does not,
    // and goes without it so its memory is the data layer's alone.
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<CDictApp> application;
    if (withProgress) {
        qt = std::make_unique<QApplication>(argc, argv);
        InstallDialogKeys();
        application = std::make_unique<CDictApp>();
        application->SetNameFromExecutable("vordana");
    }
    const std::string config = ConfigPath();
    CDictPair pair;
    if (withProgress)
        pair.SetProgressCallback(ProgressSink);
    const long long rssBefore = StatusKb("VmRSS");
    const long faultsBefore = MinorFaults();
    const double startCpu = CpuMs();
    const Clock::time_point start = Clock::now();
    const int loaded = pair.Load(config.c_str());
    const Clock::time_point stop = Clock::now();
    const double cpu = CpuMs() - startCpu;
    const long faults = MinorFaults() - faultsBefore;
    const long long rssAfter = StatusKb("VmRSS");
    if (!loaded) {
        std::fprintf(stderr, "CDictPair::Load(%s) failed\n", config.c_str());
        return 1;
    }
    if (withProgress) {
        // Closes a progress window the load may have left open.
        if (ProgressWindowOpen())
            ProgressSink(100);
        Put("pair_progress_ms", Milliseconds(start, stop));
        Put("pair_progress_cpu_ms", cpu);
        Put("pair_progress_faults", static_cast<double>(faults));
    } else {
        Put("pair_ms", Milliseconds(start, stop));
        Put("pair_cpu_ms", cpu);
        Put("pair_faults", static_cast<double>(faults));
        Put("pair_rss_growth_kb", static_cast<double>(rssAfter - rssBefore));
    }
    return 0;
}

int RunReference(std::size_t entries)
{
    const Clock::time_point entered = Clock::now();
    ReferenceDictionary dictionaries[2];
    const long faultsBefore = MinorFaults();
    const double startCpu = CpuMs();
    const Clock::time_point start = Clock::now();
    for (int direction = 0; direction < 2; ++direction) {
        if (!LoadReference(g_files[direction].c_str(), &dictionaries[direction])) {
            std::fprintf(stderr, "the reference cannot load %s\n", g_files[direction].c_str());
            return 1;
        }
    }
    const Clock::time_point stop = Clock::now();
    const double cpu = CpuMs() - startCpu;
    const long faults = MinorFaults() - faultsBefore;
    if (entries != 0 && (dictionaries[0].entries.size() != entries || dictionaries[1].entries.size() != entries)) {
        std::fprintf(stderr, "the reference read the wrong number of entries\n");
        return 1;
    }
    Put("reference_ms", Milliseconds(start, stop));
    Put("reference_spawn_to_loaded_ms", Milliseconds(g_spawned, stop));
    Put("reference_process_ms", Milliseconds(g_spawned, entered));
    Put("reference_peak_kb", static_cast<double>(StatusKb("VmHWM")));
    Put("reference_cpu_ms", cpu);
    Put("reference_total_cpu_ms", CpuMs());
    Put("reference_faults", static_cast<double>(faults));
    return 0;
}

// ---------------------------------------------------------------------------
// The parent: files, children, summary.

bool WriteFiles(const std::filesystem::path& folder, std::size_t entries)
{
    for (int direction = 0; direction < 2; ++direction) {
        std::string error;
        const std::uint64_t seed = direction == 0 ? kDefaultGeneratorSeed : kSecondSeed;
        if (!WriteDictionaryFile((folder / FileName(entries, direction)).string(), entries, EntryOrder::Random, seed,
                                 &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
    }
    std::ofstream config(folder / "dict.cfg", std::ios::binary | std::ios::trunc);
    config << "lang1to2 = " << FileName(entries, 0) << "\n"
           << "lang2to1 = " << FileName(entries, 1) << "\n"
           << "lang1 = Lang1\n"
           << "lang2 = Lang2\n";
    return static_cast<bool>(config.flush());
}

// Runs this program with |arguments| and adds what it reports to |figures|.
// Figures are stored under |prefix| + their name. The time of the spawn goes
// with the arguments, so the child can tell how long its own start took.
bool RunChild(std::vector<std::string> arguments, std::map<std::string, std::vector<double>>* figures,
              const std::string& prefix = "")
{
    std::string output;
    arguments.insert(arguments.begin() + 3,
                     std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        Clock::now().time_since_epoch()).count()));
    if (!RunSelf(arguments, &output))
        return false;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string mark, name;
        double value = 0;
        if (fields >> mark >> name >> value && mark == "figure")
            (*figures)[prefix + name].push_back(value);
    }
    return true;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// What the parent knows of the pair beyond the figures.
struct PairFacts
{
    std::string label;
    double fileBytes = 0;
    // 0 for the generated pair, whose goals are those of the data layer.
    double loadLimit = 0;
    // A given pair's limits on the start-up against the reference and on the
    // peak against the files.
    double startupLimit = 1.3;
    double memoryLimit = 1.5;
    bool sample = false;
};

void PrintSummary(const std::map<std::string, std::vector<double>>& figures, std::size_t entries, int repetitions,
                  const PairFacts& facts)
{
    const auto median = [&figures](const std::string& name) {
        auto found = figures.find(name);
        return found == figures.end() ? 0.0 : Median(found->second);
    };
    const auto range = [&figures](const std::string& name) {
        auto found = figures.find(name);
        if (found == figures.end() || found->second.empty())
            return std::string("-");
        const auto [low, high] = std::minmax_element(found->second.begin(), found->second.end());
        char text[64];
        std::snprintf(text, sizeof text, "%.2f-%.2f", *low, *high);
        return std::string(text);
    };

    if (facts.label.empty())
        std::printf("\nStart-up of the main window, %zu entries per direction, random order; median of %d "
                    "repetitions, each figure in a process of its own\n\n",
                    entries, repetitions);
    else
        std::printf("\nStart-up of the main window, %s (%.0f bytes in both files); median of %d repetitions, "
                    "each figure in a process of its own; Qt platform %s\n\n",
                    facts.label.c_str(), facts.fileBytes, repetitions, qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-66s %12s %16s\n", "figure", "median", "range");
    const auto row = [&](const char* label, const std::string& name, const char* unit) {
        std::printf("%-66s %10.2f %-3s %14s\n", label, median(name), unit, range(name).c_str());
    };
    row("from the spawn until shown", "spawn_to_shown_ms", "ms");
    row("  process start (spawn until main)", "process_ms", "ms");
    row("  Qt set-up (QApplication, application object)", "qt_setup_ms", "ms");
    row("whole start-up: construct + DoModal until shown", "startup_ms", "ms");
    row("  construct until the second file's first report (window, direction 0)", "load0_ms", "ms");
    row("  from there until the pair is loaded (direction 1)", "load1_ms", "ms");
    row("  construct the dialog", "construct_ms", "ms");
    row("  construct until the load's first report (window created, 5% read)", "to_first_load_report_ms", "ms");
    row("  construct until the pair is loaded (window + load)", "to_loaded_ms", "ms");
    row("    of which after the last load progress report", "after_last_load_report_ms", "ms");
    row("  list fill (fill's report 0 to its report 100)", "fill_ms", "ms");
    row("  after the fill until shown (menus, show, first turn)", "after_fill_ms", "ms");
    row("first turn's remaining events (layout, first paint)", "settle_ms", "ms");
    row("from the spawn until the first turn's events are done", "spawn_to_settled_ms", "ms");
    row("switch to direction 1: click until refilled and painted", "switch_to_1_ms", "ms");
    row("switch back to direction 0", "switch_to_0_ms", "ms");
    row("processor time: switch to direction 1", "switch_to_1_cpu_ms", "ms");
    row("processor time: switch back to direction 0", "switch_to_0_cpu_ms", "ms");
    row("the fill's progress reports alone, after start-up", "fill_reports_alone_ms", "ms");
    row("CDictPair::Load with progress reports (as the window)", "pair_progress_ms", "ms");
    row("CDictPair::Load without progress reports (data layer)", "pair_ms", "ms");
    row("reference loader, both files", "reference_ms", "ms");
    row("reference: from the spawn until both files are loaded", "reference_spawn_to_loaded_ms", "ms");
    row("processor time: from the process's start until shown", "spawn_to_shown_cpu_ms", "ms");
    row("processor time: whole start-up", "startup_cpu_ms", "ms");
    row("processor time: list fill", "fill_cpu_ms", "ms");
    row("processor time: CDictPair::Load with progress reports", "pair_progress_cpu_ms", "ms");
    row("processor time: CDictPair::Load without progress reports", "pair_cpu_ms", "ms");
    row("processor time: reference loader, both files", "reference_cpu_ms", "ms");
    row("processor time: reference, from the process's start until loaded", "reference_total_cpu_ms", "ms");
    row("progress reports of the load (both files)", "load_reports", "");
    row("progress reports of the fill", "fill_reports", "");
    row("page faults: start-up until shown", "startup_faults", "");
    row("page faults: CDictPair::Load with progress", "pair_progress_faults", "");
    row("page faults: CDictPair::Load", "pair_faults", "");
    row("page faults: reference", "reference_faults", "");
    row("translations of the last word, first selection", "select_last_ms", "ms");
    row("  then the repaint", "select_last_paint_ms", "ms");
    row("translations of the last word, again", "select_last_again_ms", "ms");
    row("translations, median of all selections", "select_median_ms", "ms");
    row("translations, slowest of all selections", "select_max_ms", "ms");
    row("translations, slowest in processor time of the thread", "select_max_cpu_ms", "ms");
    row("selections per run", "selections", "");
    row("VmRSS with QApplication, before the dialog", "rss_base_kb", "kB");
    row("VmRSS when the pair is loaded (fill's report 0)", "rss_loaded_kb", "kB");
    row("VmRSS when the list is filled (fill's report 100)", "rss_filled_kb", "kB");
    row("VmRSS when shown", "rss_shown_kb", "kB");
    row("VmRSS after the first turn's events", "rss_settled_kb", "kB");
    row("VmHWM (peak resident) when shown", "peak_shown_kb", "kB");
    if (facts.sample)
        row("VmHWM when shown, the same program on the sample pair", "sample_peak_shown_kb", "kB");
    row("VmHWM of the reference after loading", "reference_peak_kb", "kB");
    row("page faults during the fill", "fill_faults", "");
    row("heap in use (mallinfo2): growth during the fill", "heap_fill_growth_kb", "kB");
    row("heap in use: growth from the fill's end to shown", "heap_shown_growth_kb", "kB");
    row("heap in use: growth from the fill's end to the first turn's end", "heap_settled_growth_kb", "kB");
    row("VmRSS growth of CDictPair::Load alone", "pair_rss_growth_kb", "kB");
    row("list items store (ListBoxStrings::BytesUsed)", "list_bytes", "B");
    row("headwords of direction 0: bytes", "headword_bytes", "B");
    row("headwords of direction 0: count", "headword_count", "");

    const double startup = median("startup_ms");
    const double reference = median("reference_ms");
    const double fill = median("fill_ms");
    const double loadWindow = median("pair_progress_ms");
    const double selectMax = median("select_max_ms");
    const double headwords = median("headword_bytes");
    const double terminated = headwords + median("headword_count");
    const double windowKb = median("rss_filled_kb") - median("rss_loaded_kb");
    const double settledKb = median("rss_settled_kb") - median("rss_loaded_kb");

    // Each repetition's own ratio as well: its children ran one after the
    // other, so a slow minute on a shared machine moves both sides.
    const auto paired = [&figures](const std::string& top, const std::string& bottom) {
        auto over = figures.find(top), under = figures.find(bottom);
        std::vector<double> ratios;
        if (over != figures.end() && under != figures.end()) {
            for (std::size_t i = 0; i < std::min(over->second.size(), under->second.size()); ++i)
                ratios.push_back(over->second[i] / under->second[i]);
        }
        return Median(ratios);
    };
    std::printf("\nRatios%61s %10s\n", "of medians", "paired");
    const auto ratio = [&](const char* label, const std::string& top, const std::string& bottom) {
        std::printf("%-66s %10.3f %10.3f\n", label, median(top) / median(bottom), paired(top, bottom));
    };
    ratio("start-up / reference", "startup_ms", "reference_ms");
    ratio("fill / load with progress reports", "fill_ms", "pair_progress_ms");
    ratio("fill / load without progress reports", "fill_ms", "pair_ms");
    ratio("fill / (construct until the pair is loaded), same process", "fill_ms", "to_loaded_ms");
    ratio("fill's progress reports alone / fill", "fill_reports_alone_ms", "fill_ms");
    ratio("processor time: start-up / reference", "startup_cpu_ms", "reference_cpu_ms");
    ratio("processor time: process start until shown / reference load", "spawn_to_shown_cpu_ms", "reference_cpu_ms");
    ratio("processor time: CDictPair::Load / reference", "pair_cpu_ms", "reference_cpu_ms");
    ratio("processor time: fill / load with progress reports", "fill_cpu_ms", "pair_progress_cpu_ms");
    std::printf("%-66s %10.3f\n", "VmRSS filled - loaded, / headword bytes", windowKb * 1024 / headwords);
    std::printf("%-66s %10.3f\n", "VmRSS filled - loaded, / headword bytes with terminators",
                windowKb * 1024 / terminated);
    std::printf("%-66s %10.3f\n", "VmRSS after first turn - loaded, / headword bytes", settledKb * 1024 / headwords);
    std::printf("%-66s %10.3f\n", "heap growth during the fill / headword bytes",
                median("heap_fill_growth_kb") * 1024 / headwords);
    std::printf("%-66s %10.3f\n", "list items store / headword bytes", median("list_bytes") / headwords);
    std::printf("%-66s %10.3f\n", "list items store / headword bytes with terminators",
                median("list_bytes") / terminated);

    std::printf("\nGoals\n");
    const auto goal = [](const char* text, double value, double limit, const char* unit, bool strict) {
        const bool met = strict ? value < limit : value <= limit;
        std::printf("%-66s %10.4g%s (limit %s%g%s) %s\n", text, value, unit, strict ? "< " : "", limit, unit,
                    met ? "met" : "MISSED");
    };
    if (facts.loadLimit > 0) {
        goal("from the spawn until shown / reference load of the two files", median("spawn_to_shown_ms") / reference,
             facts.startupLimit, "x", false);
        goal("CDictPair::Load / reference", median("pair_ms") / reference, facts.loadLimit, "x", false);
        if (facts.sample)
            goal("peak when shown - sample pair's, / both files' size",
                 (median("peak_shown_kb") - median("sample_peak_shown_kb")) * 1024 / facts.fileBytes, facts.memoryLimit,
                 "x", false);
        goal("switching direction, slower of the two ways",
             std::max(median("switch_to_1_ms"), median("switch_to_0_ms")), 150, " ms", false);
        return;
    }
    goal("whole start-up / reference for the two files", startup / reference, 2.5, "x", false);
    goal("list fill / load (with progress reports)", fill / loadWindow, 0.25, "x", false);
    goal("translations of a word, slowest selection", selectMax, 5, " ms", true);
    goal("window memory beyond the data layer / headword bytes", windowKb * 1024 / headwords, 1, "x", false);
}

int RunParent(std::size_t entries, int repetitions, const std::string& pairFolder, const std::string& sampleFolder,
              PairFacts facts)
{
    std::error_code error;
    g_self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) {
        std::fprintf(stderr, "cannot find this program's path: %s\n", error.message().c_str());
        return 1;
    }
    // A pair given by the user is only read; one generated here goes where
    // the generated files of the other benchmarks go.
    std::optional<BenchDataFolder> generated;
    std::filesystem::path folder;
    if (pairFolder.empty()) {
        generated.emplace("vordana-startup-");
        if (!generated->Ready())
            return 1;
        folder = generated->Path();
    } else {
        folder = std::filesystem::absolute(pairFolder, error);
        if (error) {
            std::fprintf(stderr, "cannot find %s: %s\n", pairFolder.c_str(), error.message().c_str());
            return 1;
        }
    }

    bool ok = true;
    if (pairFolder.empty()) {
        std::fprintf(stderr, "Generating the pair in %s ...\n", folder.c_str());
        ok = WriteFiles(folder, entries);
        for (int direction = 0; direction < 2; ++direction)
            g_files[direction] = (folder / FileName(entries, direction)).string();
    } else {
        // The files the configuration names, relative to its folder.
        CConfigFile config;
        ok = config.ReadConfig((folder / "dict.cfg").c_str()) == 0;
        const char* const keys[2] = {"lang1to2", "lang2to1"};
        for (int direction = 0; ok && direction < 2; ++direction) {
            char* file = config.Lookup(keys[direction]);
            ok = file != nullptr;
            if (ok) {
                const std::filesystem::path path(file);
                g_files[direction] = (path.is_absolute() ? path : folder / path).string();
                facts.fileBytes += static_cast<double>(std::filesystem::file_size(g_files[direction], error));
            }
            std::free(file);
        }
        if (!ok)
            std::fprintf(stderr, "cannot read the files of %s/dict.cfg\n", folder.c_str());
    }
    // The children find dict.cfg in their working directory, as the program does.
    const std::filesystem::path previous = std::filesystem::current_path(error);
    std::filesystem::current_path(folder, error);
    ok = ok && !error;

    std::map<std::string, std::vector<double>> figures;
    const std::string entriesText = std::to_string(entries);
    for (int repetition = 0; ok && repetition < repetitions; ++repetition) {
        const int kinds = static_cast<int>(std::size(kChildKinds));
        for (int i = 0; ok && i < kinds; ++i) {
            const char* kind = kChildKinds[(repetition + i) % kinds];
            std::fprintf(stderr, "repetition %d/%d: %s\n", repetition + 1, repetitions, kind);
            ok = RunChild({"--child", kind, entriesText, g_files[0], g_files[1]}, &figures);
            if (!ok)
                std::fprintf(stderr, "the %s child failed\n", kind);
        }
        if (ok && !sampleFolder.empty()) {
            std::fprintf(stderr, "repetition %d/%d: startup on the sample pair\n", repetition + 1, repetitions);
            std::filesystem::current_path(sampleFolder, error);
            ok = !error && RunChild({"--child", "startup", "0", "-", "-"}, &figures, "sample_");
            std::filesystem::current_path(folder, error);
            if (!ok)
                std::fprintf(stderr, "the start-up child failed on the sample pair\n");
        }
    }
    if (ok)
        PrintSummary(figures, entries, repetitions, facts);

    std::filesystem::current_path(previous, error);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    UseHugePagesForDictionaries();
    // The window needs a Qt platform; offscreen unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (argc == 7 && std::strcmp(argv[1], "--child") == 0) {
        g_mainEntered = Clock::now();
        g_spawned = Clock::time_point(std::chrono::nanoseconds(std::strtoll(argv[4], nullptr, 10)));
        g_files[0] = argv[5];
        g_files[1] = argv[6];
        const std::size_t entries = std::strtoull(argv[3], nullptr, 10);
        const std::string kind = argv[2];
        int qtArgc = 1;
        if (kind == "startup")
            return RunStartup(qtArgc, argv, entries);
        if (kind == "pair")
            return RunPairLoad(qtArgc, argv, false);
        if (kind == "pair_progress")
            return RunPairLoad(qtArgc, argv, true);
        if (kind == "reference")
            return RunReference(entries);
        return 2;
    }

    std::size_t entries = kDefaultEntries;
    int repetitions = kDefaultRepetitions;
    std::string folder, sample;
    PairFacts facts;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--entries" && i + 1 < argc) {
            entries = std::strtoull(argv[++i], nullptr, 10);
        } else if (argument == "--repetitions" && i + 1 < argc) {
            repetitions = std::atoi(argv[++i]);
        } else if (argument == "--folder" && i + 1 < argc) {
            folder = argv[++i];
        } else if (argument == "--sample" && i + 1 < argc) {
            sample = std::filesystem::absolute(argv[++i]).string();
            facts.sample = true;
        } else if (argument == "--label" && i + 1 < argc) {
            facts.label = argv[++i];
        } else if (argument == "--load-limit" && i + 1 < argc) {
            facts.loadLimit = std::atof(argv[++i]);
        } else if (argument == "--startup-limit" && i + 1 < argc) {
            facts.startupLimit = std::atof(argv[++i]);
        } else if (argument == "--memory-limit" && i + 1 < argc) {
            facts.memoryLimit = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: startup_benchmark [--entries N] [--repetitions N]\n"
                                 "       startup_benchmark --folder DIR [--sample DIR] [--label TEXT] "
                                 "[--load-limit X] [--startup-limit X] [--memory-limit X] [--repetitions N]\n");
            return 2;
        }
    }
    if (!folder.empty()) {
        // Any number of entries; the goals of a given pair are the real pair's.
        entries = 0;
        if (facts.label.empty())
            facts.label = folder;
        if (facts.loadLimit <= 0)
            facts.loadLimit = 1.1;
    }
    if ((folder.empty() && entries < 2) || repetitions < 1) {
        std::fprintf(stderr, "startup_benchmark: at least 2 entries and 1 repetition\n");
        return 2;
    }
    return RunParent(entries, repetitions, folder, sample, facts);
}
