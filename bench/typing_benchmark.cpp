// The time a key typed into the word list takes, on the real main window
// driven offscreen: from the key event to the word selected and its
// translations shown. The pair is generated (3,000,000 headwords a
// direction unless --entries says otherwise, one-word translations as in
// large word lists) into $VORDANA_BENCH_DATA, or a temporary folder, with
// lang1code = en, so that each search also asks Hunspell's English
// dictionary where nothing equals the text.
//
//   typing_benchmark [--entries N] [--words N]
//
// It types --words words (200 unless said otherwise), each after a pause
// that makes it a search of its own: a prefix of a headword chosen evenly
// through the list, its first six letters one key at a time, and as many
// texts no headword begins with. Beside the figures it times, in the same
// run, the scan the list box made before (every item from the current one
// on, decoded and compared), for the same texts, and states the goal: one
// frame, 16 ms.

#include "bench_data_folder.h"
#include "dialog_keys.h"
#include "dict_app.h"
#include "dict_main_dialog.h"
#include "dictionary.h"
#include "dictionary_generator.h"
#include "list_box_strings.h"
#include "list_box_window.h"
#include "platform_window.h"
#include "resource.h"
#include "test_seam.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Summary
{
    double median;
    double p99;
    double worst;
};

Summary Summarize(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    if (times.empty())
        return {0, 0, 0};
    return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 99 / 100)], times.back()};
}

unsigned char Folded(char c)
{
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// The list box's search before: from the current item on, every item of
// its own compact copy decoded and compared with the text (ASCII items as
// bytes), the first equal one winning, else the first that begins with it.
int ScanAsBefore(const ListBoxStrings& rows, int start, const std::string& wanted)
{
    int firstBeginning = -1;
    int position = start;
    const int count = rows.Count();
    const int equal = rows.FindFrom(start, [&](std::string_view item) {
        const int here = position;
        position = position + 1 == count ? 0 : position + 1;
        if (item.size() < wanted.size())
            return false;
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (Folded(item[i]) != static_cast<unsigned char>(wanted[i]))
                return false;
        if (firstBeginning < 0)
            firstBeginning = here;
        return item.size() == wanted.size();
    });
    return equal >= 0 ? equal : firstBeginning;
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t entries = 3000000;
    int words = 200;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--entries") == 0)
            entries = std::strtoul(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--words") == 0)
            words = std::atoi(argv[i + 1]);
    }
    const BenchDataFolder folder("typing");
    if (!folder.Ready())
        return 1;
    const std::string dir = (folder.Path() / std::to_string(entries)).string();
    std::string error;
    const std::string lang1 = dir + "/lang1to2.txt";
    std::filesystem::create_directories(dir);
    if (!std::filesystem::exists(lang1) &&
        !WriteDictionaryFile(lang1, entries, EntryOrder::Random, kDefaultGeneratorSeed, &error, LineShape::Words)) {
        std::fprintf(stderr, "typing_benchmark: %s\n", error.c_str());
        return 1;
    }
    const std::string lang2 = dir + "/lang2to1.txt";
    if (!std::filesystem::exists(lang2))
        std::ofstream(lang2) << "word : Wort\n";
    std::ofstream(dir + "/dict.cfg") << "lang1to2 = " << lang1 << "\nlang2to1 = " << lang2
                                     << "\nlang1 = English\nlang2 = German\nlang1code = en\n";

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    InstallDialogKeys();
    CDictApp application;
    PlatformTestSeam::ListenToBeeps([](UINT) {});
    CDictMainDialog dialog;
    dialog.SetStartupConfig((dir + "/dict.cfg").c_str());
    std::vector<double> keys;
    std::vector<double> before;
    ListBoxStrings copyAsBefore;
    int found = 0;
    // Typing starts once the window shows its words.
    QTimer poll;
    poll.start(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        CWnd* listItem = IsWindow(dialog.m_hWnd) ? dialog.GetDlgItem(IDC_WORDS) : nullptr;
        auto* list = listItem ? dynamic_cast<ListBoxWindow*>(listItem->m_hWnd) : nullptr;
        CDictionary* dictionary = dialog.Pair().GetCurrent();
        if (!list || !dictionary || list->Rows().Count() != dictionary->Count() || !dialog.IsWindowVisible())
            return;
        poll.stop();
        for (CDictEntry* entry = dictionary->EntryAt(0); entry; entry = dictionary->NextEntry(entry))
            copyAsBefore.Append(entry->Word());
        QWidget* view = list->Widget();
        // The analysers are read ahead from here, as when a person clicks
        // into the list or tabs to it.
        view->setFocus();
        std::vector<std::string> texts;
        for (int i = 0; i < words; ++i) {
            std::string word =
                dictionary->EntryAt(static_cast<int>((static_cast<long long>(i) * 7919 + 13) % dictionary->Count()))
                    ->Word();
            word.resize(std::min<std::size_t>(word.size(), 6));
            texts.push_back(word);
            texts.push_back("zq" + word.substr(0, 3) + "xj");
        }
        for (const std::string& text : texts) {
            // A pause of the list's own length makes a search of its own.
            const Clock::time_point until = Clock::now() +
                                            std::chrono::milliseconds(QApplication::keyboardInputInterval() + 20);
            while (Clock::now() < until)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            std::string typed;
            for (const char c : text) {
                typed += static_cast<char>(Folded(c));
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
                const Clock::time_point start = Clock::now();
                QApplication::sendEvent(view, &press);
                keys.push_back(Milliseconds(start, Clock::now()));
                QApplication::sendEvent(view, &release);
                const Clock::time_point scanStart = Clock::now();
                ScanAsBefore(copyAsBefore, 0, typed);
                before.push_back(Milliseconds(scanStart, Clock::now()));
            }
            found += dialog.GetDlgItem(IDC_WORDS)->SendMessage(LB_GETCURSEL) >= 0;
        }
        dialog.EndDialog(0);
    });
    dialog.DoModal();
    // The first key waits for the analysers where they are still being read.
    const double first = keys.empty() ? 0 : keys.front();
    if (!keys.empty())
        keys.erase(keys.begin());
    const Summary now = Summarize(keys);
    const Summary scan = Summarize(before);
    std::printf("typing into the word list of %zu headwords, %zu keys (%d texts found a word):\n", entries, keys.size(),
                found);
    std::printf("  the first key, after the analysers were read ahead: %.1f ms\n", first);
    std::printf("  key to selection and translations:  median %.3f ms, 99th %.3f ms, worst %.3f ms (goal: 16 ms)\n",
                now.median, now.p99, now.worst);
    std::printf("  the list box's scan before, alone:  median %.1f ms, 99th %.1f ms, worst %.1f ms\n", scan.median,
                scan.p99, scan.worst);
    return 0;
}
