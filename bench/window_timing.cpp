// The window as a person meets it, timed from outside by the X server's own
// events, and the limit for the same work measured in the same run.
//
//   window_timing --program PATH --folder DIR [--sample DIR] [--repetitions N]
//                 [--type WORD] [--threads N]
//
// Runs on an X display (DISPLAY, e.g. under xvfb-run) with no window
// manager. For each repetition it starts PATH in DIR (which holds the
// dict.cfg it opens) and watches the root window:
//
// - start-up: from the spawn until the main window's MapNotify (the first
//   top-level window at least 200 pixels high; the progress window is
//   smaller); its peak memory (VmHWM) once its paints have been quiet for
//   a while, and the same for the program on the sample pair (--sample);
// - direction switch: Ctrl+2, then Ctrl+1, sent with XTEST after the focus
//   is given to the window; from the key until the window's last damage
//   (DAMAGE extension) before a quiet second;
// - type-to-find: the letters of WORD typed one by one into the word list,
//   each from its key until the window's last damage as above;
// - the limit: an empty Qt Widgets window started the same way, from the
//   spawn until its MapNotify, plus the parse of the pair's two files
//   (lines, colon, bars) by |threads| threads from the page cache.
//
// Prints each figure's median and range, and the goals.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Starts programs as child processes, times their windows through one X connection, and prints
// medians beside fixed goals. The same executable plays three parts, chosen in main by the first
// argument: the observer, the empty Qt window and the parser; the observer starts the other two
// from its own path, so both run as fresh processes. Observer holds the connection with the
// current child and window, and has to be used in order: Connect once, then for a program Start,
// WaitForMap, the measurements and Stop. Results collect under text names in Figures, partly from
// "figure name value" lines the parser prints, and -1 stands for something that could not be
// measured.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// ---------------------------------------------------------------------------
// The limit's two parts that run in processes of their own.

int RunEmptyWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    // At 400 pixels it clears the minimum height of 200 that RunObserver passes to WaitForMap, so
    // this window's map is accepted.
    window.resize(500, 400);
    window.show();
    // Nothing here closes the window; the observer kills the process once it has seen the map.
    return application.exec();
}

// Lines, the colon and the bars of one part of a file, as a parser that keeps
// views into the bytes finds them.
struct ParsedPart
{
    // Headword and everything after the colon, blanks included. The views point into the mapped
    // file, so they hold only while the mapping does.
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    // One for an entry plus one for a bar in its field: "a:b|c" counts 2.
    std::size_t translations = 0;
};

// Appends to |part| what it finds in |bytes|, which should begin at the start of a line. From
// "ab:c|d", "xy" and ":z" on three lines it keeps the one entry "ab" with "c|d" and counts 2
// translations; the line without a colon and the one without a headword are skipped.
void ParsePart(std::string_view bytes, ParsedPart* part)
{
    while (!bytes.empty()) {
        // A last line without a newline gives npos, which the minimum turns into the rest of the
        // bytes.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        // The newline goes with its line; the clamp matters on an unterminated last line, where
        // end + 1 would pass the end and remove_prefix would be undefined.
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            continue;
        // A colon that ends the line leaves an empty field, which still counts as one translation.
        std::string_view field = line.substr(colon + 1);
        part->entries.emplace_back(line.substr(0, colon), field);
        ++part->translations;
        for (std::size_t bar = field.find('|'); bar != std::string_view::npos; bar = field.find('|', bar + 1))
            ++part->translations;
    }
}

// Prints its figures in the form RunSelf scans for and returns the exit code RunSelf checks: 1
// when a file cannot be mapped or no entry is found.
int RunParse(int threads, const std::vector<std::string>& files)
{
    const Clock::time_point start = Clock::now();
    // Mapped, as the fastest way to the page cache's bytes.
    std::vector<std::string_view> contents;
    for (const std::string& file : files) {
        const int descriptor = open(file.c_str(), O_RDONLY);
        struct stat status = {};
        // Empty files are refused here because mmap fails for a length of zero.
        if (descriptor < 0 || fstat(descriptor, &status) != 0 || status.st_size <= 0)
            return 1;
        const auto size = static_cast<std::size_t>(status.st_size);
        // MAP_POPULATE brings the pages in during the call, so that cost falls into read_ms
        // instead of appearing as page faults while the threads parse.
        void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
        // The mapping stays valid without its descriptor. It is kept until the process ends, since
        // the entries are views into it.
        close(descriptor);
        if (bytes == MAP_FAILED)
            return 1;
        contents.emplace_back(static_cast<const char*>(bytes), size);
    }
    const Clock::time_point read = Clock::now();
    // Each file cut into |threads| parts at line ends.
    std::vector<std::string_view> parts;
    for (const std::string_view content : contents) {
        std::size_t begin = 0;
        for (int i = 1; i <= threads; ++i) {
            // Even shares first: 10 bytes for 3 threads end at 3, 6 and 10. The next lines move an
            // end forward past the next newline, so no line is split between two parts.
            std::size_t end = content.size() * static_cast<std::size_t>(i) / static_cast<std::size_t>(threads);
            end = i == threads ? content.size() : std::min(content.find('\n', end), content.size());
            if (end < content.size())
                ++end;
            // Where one line spans several shares, their ends meet at the same newline and the
            // later parts come out empty, which ParsePart accepts. The parts of a file still cover
            // it without gap or overlap.
            parts.emplace_back(content.data() + begin, end - begin);
            begin = end;
        }
    }
    // Sized before the threads start and not resized after, so a worker can write its own elements
    // through a pointer without a lock.
    std::vector<ParsedPart> parsed(parts.size());
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // Steps by the thread count, so a worker takes the same share of both files: with 4
            // threads and 8 parts, worker 1 parses parts 1 and 5.
            for (std::size_t i = static_cast<std::size_t>(t); i < parts.size(); i += static_cast<std::size_t>(threads))
                ParsePart(parts[i], &parsed[i]);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    const Clock::time_point done = Clock::now();
    std::size_t entries = 0;
    for (const ParsedPart& part : parsed)
        entries += part.entries.size();
    // parse_ms runs from the start and so includes read_ms; the two must not be added together.
    std::printf("figure parse_ms %.3f\nfigure read_ms %.3f\nfigure parsed_entries %zu\n", Milliseconds(start, done),
                Milliseconds(start, read), entries);
    return entries > 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------
// The observer: a client of the X server that starts the program and watches.

class Observer
{
public:
    bool Connect()
    {
        // xcb_connect returns a connection object even when it fails, so the error has to be asked
        // for separately.
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Selected on the root, this mask brings the MapNotify of its child windows, which
        // WaitForMap depends on.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_connection, &xcb_test_id);
        if (!damage || !damage->present || !xtest || !xtest->present)
            return false;
        // The server assigns extension event codes at run time, so the code to compare with is the
        // extension's first event plus the offset.
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // DAMAGE expects a client to announce its version before other requests. The reply is
        // needed for nothing else and is freed at once.
        free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        LoadKeyboard();
        xcb_flush(m_connection);
        return true;
    }

    ~Observer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    // Starts |program| with |arguments| in |folder|; false when it cannot.
    bool Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder)
    {
        // Forgets the previous program's window, so that WaitForMap is what names the one to
        // watch.
        m_window = 0;
        // posix_spawn wants pointers to mutable characters; these copies own the text and must
        // outlive the call.
        std::vector<std::string> copies = arguments;
        copies.insert(copies.begin(), program);
        std::vector<char*> argv;
        for (std::string& argument : copies)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::error_code error;
        // The child inherits the current directory, so it is changed around the spawn and put back
        // afterwards. RunObserver makes its paths absolute, so the change does not affect them.
        const std::filesystem::path previous = std::filesystem::current_path(error);
        std::filesystem::current_path(folder, error);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Sends the child's output away, so it cannot mix with the table printed here.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // Taken directly before the spawn, so preparing the arguments is not counted as start-up.
        // WaitForMap measures from this moment.
        m_spawned = Clock::now();
        const int spawned = posix_spawn(&m_child, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        std::filesystem::current_path(previous, error);
        return spawned == 0;
    }

    // Waits for the map of a top-level window at least |minimumHeight|
    // high; the time from the spawn, or -1.
    double WaitForMap(int minimumHeight)
    {
        // Bounds the wait for a program that never shows a window large enough; the result is then
        // -1.
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(120);
        while (Clock::now() < limit) {
            xcb_generic_event_t* event = NextEvent(limit);
            if (!event)
                break;
            // Read before the geometry request below, whose round trip to the server would
            // otherwise be added to the start-up time.
            const Clock::time_point when = Clock::now();
            // The top bit marks events sent by another client and is masked off to leave the
            // event's type.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const xcb_window_t window = map->window;
                free(event);
                xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
                    m_connection, xcb_get_geometry(m_connection, window), nullptr);
                // The window may be gone by the time it is asked about; the reply is then null and
                // the window is passed over like one that is too small.
                const bool large = geometry && geometry->height >= minimumHeight;
                free(geometry);
                if (large) {
                    m_window = window;
                    m_damage = xcb_generate_id(m_connection);
                    // Raw rectangles report damage as it happens. The other levels report less
                    // until the damage is subtracted, which this client does not do, so later
                    // repaints would be missed.
                    xcb_damage_create(m_connection, m_damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(m_connection);
                    return Milliseconds(m_spawned, when);
                }
                continue;
            }
            free(event);
        }
        return -1;
    }

    // Waits until the window has had no damage for |quiet|; the time of its
    // last damage, or |since| when there was none.
    Clock::time_point LastDamage(Clock::time_point since, std::chrono::milliseconds quiet, int* damages)
    {
        Clock::time_point last = since;
        *damages = 0;
        // Ends the wait even when the window keeps repainting and never becomes quiet.
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
        // A damage moves this end forward. With a quiet time of 1000 ms and damage at 40 and 300
        // ms, the wait ends at 1300 ms and the result is the moment at 300 ms, with a count of 2.
        Clock::time_point quietEnd = Clock::now() + quiet;
        while (Clock::now() < limit) {
            xcb_generic_event_t* event = NextEvent(quietEnd);
            if (!event)
                break;
            // Damage to another window is ignored and does not prolong the wait.
            if (event->response_type == m_damageEvent &&
                reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == m_window) {
                last = Clock::now();
                quietEnd = last + quiet;
                ++*damages;
            }
            free(event);
        }
        return last;
    }

    // Gives the window the focus, as a window manager would on a click.
    void Focus()
    {
        // Keys faked with XTEST go to the window that has the focus, so this comes before the
        // first Type.
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

    // Presses and releases the key of |keysym|, with Control held when
    // |control|; false when the keyboard has no such key.
    bool Type(std::uint32_t keysym, bool control)
    {
        const xcb_keycode_t key = KeyOf(keysym);
        // Both keys are looked up before anything is sent, so a missing one cannot leave Control
        // held down.
        const xcb_keycode_t controlKey = KeyOf(0xffe3);
        if (!key || (control && !controlKey))
            return false;
        if (control)
            Fake(XCB_KEY_PRESS, controlKey);
        Fake(XCB_KEY_PRESS, key);
        Fake(XCB_KEY_RELEASE, key);
        if (control)
            Fake(XCB_KEY_RELEASE, controlKey);
        // The presses and releases are only queued until here; the flush sends the whole chord
        // together.
        xcb_flush(m_connection);
        return true;
    }

    // Clicks the window at the share |x|, |y| of its width and height.
    void Click(double x, double y)
    {
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(m_connection,
                                                                    xcb_get_geometry(m_connection, m_window), nullptr);
        // The window's own corner in root coordinates, needed because the pointer is moved
        // relative to the root.
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, m_window, m_root, 0, 0), nullptr);
        if (geometry && origin) {
            // With the window at 100 and 500 wide, a share of 0.12 lands at 160.
            const auto atX = static_cast<std::int16_t>(origin->dst_x + x * geometry->width);
            const auto atY = static_cast<std::int16_t>(origin->dst_y + y * geometry->height);
            xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, atX, atY, 0);
            // The button events carry no position; they act where the motion before them left the
            // pointer.
            xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(m_connection);
        }
        free(geometry);
        free(origin);
    }

    // Peak resident memory of the child in kB, or -1 when its status has no such line. It has to
    // be read before Stop, since the entry goes with the process.
    long long PeakKb() const
    {
        std::ifstream status("/proc/" + std::to_string(m_child) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            // Matches the start of the line only; atoll then skips the blanks and stops at the
            // unit.
            if (line.rfind("VmHWM:", 0) == 0)
                return std::atoll(line.c_str() + 6);
        }
        return -1;
    }

    // Ends the child and clears what belongs to it, so the next Start begins with no damage object
    // and an emptied event queue.
    void Stop()
    {
        if (m_damage) {
            xcb_damage_destroy(m_connection, m_damage);
            m_damage = 0;
        }
        kill(m_child, SIGKILL);
        int status = 0;
        // Collects the killed child, so no zombie is left, and makes sure it has ended before the
        // queue is emptied.
        waitpid(m_child, &status, 0);
        // Whatever the ended program left queued goes with it.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

private:
    // The next event, which the caller frees, or null once |until| has passed. An event already
    // queued is returned even after that time.
    xcb_generic_event_t* NextEvent(Clock::time_point until)
    {
        for (;;) {
            // The queue is asked before the socket is waited on: xcb may already have read an
            // event into its own memory, and poll would not report it.
            if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
                return event;
            const double left = Milliseconds(Clock::now(), until);
            if (left <= 0)
                return nullptr;
            pollfd descriptor = {xcb_get_file_descriptor(m_connection), POLLIN, 0};
            // Adds one because the cast drops the fraction: with 0.4 ms left a timeout of 0 would
            // make the loop spin.
            poll(&descriptor, 1, static_cast<int>(left) + 1);
        }
    }

    // Copies the server's key table once, at Connect. Without a reply m_perKey stays 0, and KeyOf
    // then finds no key.
    void LoadKeyboard()
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        m_firstKey = setup->min_keycode;
        // Both ends belong to the range: keycodes 8 to 255 are 248 keys.
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, m_firstKey, static_cast<std::uint8_t>(count)),
            nullptr);
        if (!mapping)
            return;
        m_perKey = mapping->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
        m_keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(mapping));
        free(mapping);
    }

    // The table holds m_perKey symbols for a keycode, one keycode after another. With a first
    // keycode of 8 and 7 symbols each, index 14 is the first symbol of keycode 10. Returns 0 when
    // there is no match.
    xcb_keycode_t KeyOf(std::uint32_t keysym) const
    {
        for (std::size_t i = 0; m_perKey && i < m_keysyms.size(); ++i) {
            // Only a key's first symbol counts, the one it gives without modifiers, because Type
            // can hold Control but not Shift.
            if (m_keysyms[i] == keysym && i % m_perKey == 0)
                return static_cast<xcb_keycode_t>(m_firstKey + i / m_perKey);
        }
        return 0;
    }

    // Queues the request without sending it; Type flushes after the last one.
    void Fake(std::uint8_t type, xcb_keycode_t key)
    {
        xcb_test_fake_input(m_connection, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
    // 0 while no damage object exists, which tells Stop there is nothing to destroy.
    xcb_damage_damage_t m_damage = 0;
    std::uint8_t m_damageEvent = 0;
    pid_t m_child = 0;
    Clock::time_point m_spawned;
    xcb_keycode_t m_firstKey = 0;
    // 0 until a keyboard table is loaded; KeyOf tests it before dividing by it.
    std::uint8_t m_perKey = 0;
    std::vector<xcb_keysym_t> m_keysyms;
};

using Figures = std::map<std::string, std::vector<double>>;

// Takes its own copy to sort. An even count gives the mean of the middle two: 1, 2, 3 and 10 give
// 2.5. No values give -1, which a goal counts as missed.
double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// How long a window must stay unpainted to count as finished. The wait is not part of a figure,
// since LastDamage returns the last damage, but a repaint that comes after a longer gap is not
// seen.
const std::chrono::milliseconds kQuiet(1000);

// The key, then the window's repaints until they stop: key to last repaint.
double TimeKey(Observer& observer, std::uint32_t keysym, bool control)
{
    if (!observer.Type(keysym, control))
        return -1;
    // Type has flushed by now, so the clock starts once the key is on its way to the server.
    const Clock::time_point sent = Clock::now();
    int damages = 0;
    const Clock::time_point last = observer.LastDamage(sent, kQuiet, &damages);
    // No repaint at all gives -1, to keep it apart from a very fast one.
    return damages > 0 ? Milliseconds(sent, last) : -1;
}

// One run of the program, from its start to Stop. An empty |prefix| asks for every step; any other
// names the figures of a run that ends after start-up and memory. False when the program does not
// start or show its window, or a direction switch brings no repaint; a letter without one is
// recorded as -1 and does not fail the run.
bool TimeProgram(Observer& observer, const std::string& program, const std::string& folder, const std::string& word,
                 const std::string& prefix, Figures* figures)
{
    if (!observer.Start(program, {}, folder))
        return false;
    const double map = observer.WaitForMap(200);
    if (map < 0) {
        observer.Stop();
        return false;
    }
    (*figures)[prefix + "spawn_to_map_ms"].push_back(map);
    int damages = 0;
    // Waits for the first paints to end, so the peak memory includes them and they are not taken
    // for the answer to a key.
    observer.LastDamage(Clock::now(), kQuiet, &damages);
    (*figures)[prefix + "peak_shown_kb"].push_back(static_cast<double>(observer.PeakKb()));
    if (!prefix.empty()) {
        observer.Stop();
        return true;
    }
    observer.Focus();
    // Taking the focus may itself repaint the window; that has to settle before the first key is
    // timed.
    observer.LastDamage(Clock::now(), kQuiet, &damages);
    // For these characters the keysym equals the character code, so it can be passed as it is.
    const double to1 = TimeKey(observer, '2', true);
    const double to0 = TimeKey(observer, '1', true);
    (*figures)["switch_to_1_ms"].push_back(to1);
    (*figures)["switch_to_0_ms"].push_back(to0);
    // A click in the word list (the window's left column) gives it the
    // focus; then each letter typed jumps.
    observer.Click(0.12, 0.5);
    observer.LastDamage(Clock::now(), kQuiet, &damages);
    // Stays -1 when there is no letter to type or none brought a repaint.
    double slowest = -1;
    for (char letter : word) {
        const double took = TimeKey(observer, static_cast<unsigned char>(letter), false);
        (*figures)["keystroke_ms"].push_back(took);
        slowest = std::max(slowest, took);
    }
    (*figures)["keystroke_slowest_ms"].push_back(slowest);
    observer.Stop();
    return to1 >= 0 && to0 >= 0;
}

// Runs this executable again with |arguments| and adds the figures it prints. False when it cannot
// be started or ends with an exit code other than 0.
bool RunSelf(const std::vector<std::string>& arguments, Figures* figures)
{
    std::error_code error;
    // Resolved here, because inside the shell popen starts, the link would name the shell.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    std::string command = self;
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        char name[128];
        double value = 0;
        // The width leaves room for the terminating zero in |name|; lines of another form are
        // skipped.
        if (std::sscanf(line, "figure %127s %lf", name, &value) == 2)
            (*figures)[name].push_back(value);
    }
    return pclose(pipe) == 0;
}

// The pair's two files as dict.cfg names them, in the order of its lines. A missing dict.cfg gives
// an empty list, which RunObserver answers with its usage text.
std::vector<std::string> FilesOf(const std::string& folder)
{
    std::vector<std::string> files;
    std::ifstream config(std::filesystem::path(folder) / "dict.cfg");
    std::string line;
    while (std::getline(config, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        const auto trim = [](std::string& text) {
            // A text of blanks becomes empty here, and the next line then has nothing to remove:
            // npos + 1 is 0.
            text.erase(0, text.find_first_not_of(' '));
            text.erase(text.find_last_not_of(' ') + 1);
        };
        trim(key);
        trim(value);
        // Joining keeps an absolute path as it is and takes a relative one from |folder|.
        if (key == "lang1to2" || key == "lang2to1")
            files.push_back((std::filesystem::path(folder) / value).string());
    }
    return files;
}

int RunObserver(int argc, char** argv)
{
    std::string program, folder, sample, word = "house";
    int repetitions = 5, threads = 4;
    // Options come in pairs of name and value; an unknown name is passed over with its value, and
    // a last name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        // Made absolute because Start changes the current directory before it spawns.
        if (option == "--program")
            program = std::filesystem::absolute(argv[i + 1]).string();
        else if (option == "--folder")
            folder = std::filesystem::absolute(argv[i + 1]).string();
        else if (option == "--sample")
            sample = std::filesystem::absolute(argv[i + 1]).string();
        else if (option == "--repetitions")
            repetitions = std::atoi(argv[i + 1]);
        else if (option == "--type")
            word = argv[i + 1];
        else if (option == "--threads")
            threads = std::atoi(argv[i + 1]);
    }
    const std::vector<std::string> files = FilesOf(folder);
    if (program.empty() || files.size() != 2 || repetitions < 1 || threads < 1) {
        std::fprintf(stderr, "usage: window_timing --program PATH --folder DIR [--sample DIR] [--repetitions N] "
                             "[--type WORD] [--threads N]\n");
        return 2;
    }
    Observer observer;
    if (!observer.Connect()) {
        std::fprintf(stderr, "window_timing: no X display with the DAMAGE and XTEST extensions\n");
        return 1;
    }
    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    Figures figures;
    // A repetition measures the program and both parts of the limit one after the other, so they
    // meet similar conditions on the machine. A failure ends the whole run before the table is
    // printed.
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        std::fprintf(stderr, "repetition %d/%d\n", repetition + 1, repetitions);
        bool ok = TimeProgram(observer, program, folder, word, "", &figures);
        if (ok && !sample.empty())
            ok = TimeProgram(observer, program, sample, "", "sample_", &figures);
        if (ok && observer.Start(self, {"--empty-window"}, folder)) {
            const double map = observer.WaitForMap(200);
            observer.Stop();
            figures["empty_window_map_ms"].push_back(map);
            ok = map >= 0;
        }
        std::vector<std::string> parse = {"--parse", std::to_string(threads)};
        parse.insert(parse.end(), files.begin(), files.end());
        // The parse is skipped once an earlier step has failed.
        ok = ok && RunSelf(parse, &figures);
        if (!ok) {
            std::fprintf(stderr, "window_timing: repetition %d failed\n", repetition + 1);
            return 1;
        }
    }

    double fileBytes = 0;
    for (const std::string& file : files)
        fileBytes += static_cast<double>(std::filesystem::file_size(file, error));
    const auto median = [&figures](const std::string& name) {
        return Median(figures[name]);
    };
    const auto row = [&](const char* label, const std::string& name, const char* unit) {
        const std::vector<double>& values = figures[name];
        // With no values both iterators are the end and must not be read, hence the tests for
        // empty below.
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        std::printf("%-62s %10.1f %-3s %9.1f-%.1f\n", label, median(name), unit, values.empty() ? 0 : *low,
                    values.empty() ? 0 : *high);
    };
    std::printf("\n%s in %s, %.0f bytes in both files; median of %d repetitions, %d threads for the parse\n\n",
                program.c_str(), folder.c_str(), fileBytes, repetitions, threads);
    std::printf("%-62s %10s     %s\n", "figure", "median", "range");
    row("program: spawn until the main window's MapNotify", "spawn_to_map_ms", "ms");
    row("empty Qt Widgets window: spawn until its MapNotify", "empty_window_map_ms", "ms");
    row("parse of both files (read, lines, colon, bars)", "parse_ms", "ms");
    row("  of which reading them from the page cache", "read_ms", "ms");
    row("direction switch, Ctrl+2 until the last repaint", "switch_to_1_ms", "ms");
    row("direction switch back, Ctrl+1 until the last repaint", "switch_to_0_ms", "ms");
    row("type-to-find: a keystroke until the last repaint, all", "keystroke_ms", "ms");
    row("type-to-find: slowest keystroke of a repetition", "keystroke_slowest_ms", "ms");
    row("VmHWM when shown", "peak_shown_kb", "kB");
    if (!sample.empty())
        row("VmHWM when shown, sample pair", "sample_peak_shown_kb", "kB");

    const double limit = median("empty_window_map_ms") + median("parse_ms");
    std::printf("\nlimit: empty window's map + parse = %.1f ms\n", limit);
    // The test for 0 or more keeps a figure of -1 from passing as a very good one.
    const auto goal = [](const char* text, double value, double bound, const char* unit) {
        std::printf("%-62s %10.3g%s (limit %g%s) %s\n", text, value, unit, bound, unit,
                    value >= 0 && value <= bound ? "met" : "MISSED");
    };
    // A map after 300 ms against an empty window's 100 ms and a parse of 60 ms gives 300 / 160,
    // about 1.9, which meets the bound of 2.
    goal("start-up / limit", median("spawn_to_map_ms") / limit, 2, "x");
    goal("direction switch, slower way", std::max(median("switch_to_1_ms"), median("switch_to_0_ms")), 50, " ms");
    // The median over repetitions of the slowest letter in each, not the slowest letter of the
    // whole run.
    goal("type-to-find keystroke, slowest", median("keystroke_slowest_ms"), 30, " ms");
    // Subtracting the sample's peak leaves what the larger pair adds, set against the size of its
    // files. Peaks of 300,000 and 60,000 kB with files of 250,000,000 bytes give 240,000 * 1024 /
    // 250,000,000, about 0.98.
    if (!sample.empty())
        goal("peak when shown - sample's, / files",
             (median("peak_shown_kb") - median("sample_peak_shown_kb")) * 1024 / fileBytes, 1.15, "x");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--empty-window") == 0) {
        // A count of one shows Qt the program's name alone and hides the option meant for main.
        int qtArgc = 1;
        return RunEmptyWindow(qtArgc, argv);
    }
    // Needs the thread count and at least one file after the option; RunObserver builds its
    // arguments in this order.
    if (argc >= 4 && std::strcmp(argv[1], "--parse") == 0)
        return RunParse(std::atoi(argv[2]), std::vector<std::string>(argv + 3, argv + argc));
    return RunObserver(argc, argv);
}
