#include "dict_pair.h"

#include "config_file.h"
#include "dictionary.h"
#include "language_codes.h"
#include "progress_relay.h"
#include "text_helpers.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <thread>

namespace {

const char* const kFileKeys[2] = {"lang1to2", "lang2to1"};
const char* const kNameKeys[2] = {"lang1", "lang2"};
const char* const kCodeKeys[2] = {"lang1code", "lang2code"};

bool IsDirection(int direction)
{
    return direction == 0 || direction == 1;
}

} // namespace

CDictPair::CDictPair() : m_dictionaries{nullptr, nullptr}, m_current(nullptr), m_names{nullptr, nullptr}, m_progress(nullptr)
{
}

CDictPair::~CDictPair()
{
    // Its readers fill the dictionaries.
    m_pending.reset();
    FreeDictionaries();
    std::free(m_names[0]);
    std::free(m_names[1]);
}

CDictionary* CDictPair::NewDictionary() const
{
    CDictionary* dictionary = new (std::nothrow) CDictionary;
    CheckAllocation(dictionary);
    dictionary->SetProgressCallback(m_progress);
    return dictionary;
}

void CDictPair::FreeDictionaries()
{
    for (CDictionary*& dictionary : m_dictionaries) {
        delete dictionary;
        dictionary = nullptr;
    }
    m_current = nullptr;
}

void CDictPair::ReplaceDictionaries()
{
    for (CDictionary*& dictionary : m_dictionaries) {
        if (dictionary && m_keeper && m_keeper(dictionary, m_keeperContext))
            dictionary = nullptr;
    }
    FreeDictionaries();
}

// A load between its start and its end: the configuration read, the
// dictionaries replaced, the two files being read on threads of their own.
struct CDictPair::CPendingLoad
{
    std::string path;
    bool configOpened = false;
    char* files[2] = {nullptr, nullptr};
    char* names[2] = {nullptr, nullptr};
    char* codes[2] = {nullptr, nullptr};
    CProgressRelay relays[2];
    std::atomic<bool> stop{false};
    int read[2] = {0, 0};
    std::thread readers[2];
    // Whether each file is being read on its thread; one that is not is read
    // when the load ends.
    bool onThread[2] = {false, false};

    ~CPendingLoad()
    {
        stop = true;
        for (std::thread& reader : readers) {
            if (reader.joinable())
                reader.join();
        }
        for (char* text : files)
            std::free(text);
        for (char* text : names)
            std::free(text);
        for (char* text : codes)
            std::free(text);
    }
};

namespace {

void IgnoreReport(int)
{
}

// Reads |path| into |dictionary| on a thread of its own, its progress
// reports going to |relay|.
std::thread StartReader(CDictionary* dictionary, const char* path, CProgressRelay& relay, std::atomic<bool>& stop,
                        int& read)
{
    return std::thread([dictionary, path, &relay, &stop, &read] {
        relay.BindToThisThread();
        dictionary->SetProgressCallback(CProgressRelay::Report);
        try {
            read = dictionary->ReadFile(path, &stop);
        } catch (const std::bad_alloc&) {
            CheckAllocation(nullptr);
        }
        relay.Finish();
    });
}

} // namespace

void CDictPair::ReadAhead(const char* path)
{
    m_pending.reset();
    if (path)
        m_pending = BeginLoad(path);
}

int CDictPair::Load(const char* path)
{
    if (!path)
        return 0;
    std::unique_ptr<CPendingLoad> load = std::move(m_pending);
    if (!load || load->path != path) {
        load.reset();
        load = BeginLoad(path);
    }
    return EndLoad(*load);
}

std::unique_ptr<CDictPair::CPendingLoad> CDictPair::BeginLoad(const char* path)
{
    auto load = std::make_unique<CPendingLoad>();
    load->path = path;
    CConfigFile config;
    if (config.ReadConfig(path) != 0)
        return load;
    load->configOpened = true;

    ReplaceDictionaries();
    for (CDictionary*& dictionary : m_dictionaries)
        dictionary = NewDictionary();
    for (int direction = 0; direction < 2; ++direction) {
        load->files[direction] = config.Lookup(kFileKeys[direction]);
        load->names[direction] = config.Lookup(kNameKeys[direction]);
        load->codes[direction] = config.Lookup(kCodeKeys[direction]);
    }
    if (!load->files[0] || !load->files[1])
        return load;
    // The second file first: with only one thread to be had, the first file
    // is read when the load ends, as the second's reader goes on.
    for (int direction : {1, 0}) {
        try {
            load->readers[direction] = StartReader(m_dictionaries[direction], load->files[direction],
                                                   load->relays[direction], load->stop, load->read[direction]);
            load->onThread[direction] = true;
        } catch (const std::exception&) {
            break;
        }
    }
    return load;
}

// Both files are read on threads of their own while this thread, the
// window's, passes their progress reports on and so keeps the progress
// window's work beside the reading: a pair takes about as long as its larger
// file. Everything else is as if the two were read one after the other
// here: every report arrives on this thread, the second file's once the
// first file is in, in their order; the first file's failure is told before
// anything of the second, and the second's after the first's success; and
// when the first file fails, the second read stops and its dictionary is
// left fresh and empty. A load begun ahead (ReadAhead) has kept its reports
// until now.
int CDictPair::EndLoad(CPendingLoad& load)
{
    if (!load.configOpened)
        return 0;
    CDictionary* first = m_dictionaries[0];
    CDictionary* second = m_dictionaries[1];
    if (!load.files[0])
        return 0;
    if (!load.files[1]) {
        first->LoadFile(load.files[0]); // read all the same, and its failure told
        return 0;
    }
    if (!load.onThread[1])
        return first->LoadFile(load.files[0]) && second->LoadFile(load.files[1]) ? TakeNames(load) : 0;

    auto endReaders = [&] {
        for (std::thread& reader : load.readers) {
            if (reader.joinable())
                reader.join();
        }
        first->SetProgressCallback(m_progress);
        second->SetProgressCallback(m_progress);
    };
    const ProgressCallback deliver = m_progress ? m_progress : IgnoreReport;
    try {
        if (load.onThread[0]) {
            load.relays[0].Deliver(deliver);
            load.readers[0].join();
            first->SetProgressCallback(m_progress);
            if (!load.read[0])
                CDictionary::PrintCannotOpen(load.files[0]);
        } else {
            first->SetProgressCallback(m_progress);
            load.read[0] = first->LoadFile(load.files[0]);
        }
        if (!load.read[0])
            load.stop = true;
        else
            load.relays[1].Deliver(deliver);
    } catch (...) {
        // The caller's callback may throw; the readers must not outlive this.
        load.stop = true;
        endReaders();
        throw;
    }
    endReaders();

    if (!load.read[0]) {
        delete second;
        m_dictionaries[1] = NewDictionary();
        return 0;
    }
    if (!load.read[1]) {
        CDictionary::PrintCannotOpen(load.files[1]);
        return 0;
    }
    return TakeNames(load);
}

int CDictPair::TakeNames(CPendingLoad& load)
{
    for (int direction = 0; direction < 2; ++direction) {
        std::free(m_names[direction]);
        m_names[direction] = load.names[direction];
        load.names[direction] = nullptr;
        const char* code = load.codes[direction];
        // A code the table does not know is kept as written ("pt_BR"), for
        // the analyser to find data under that name.
        m_codes[direction] = LanguageCodeOf(code ? code : m_names[direction] ? m_names[direction] : "");
        if (m_codes[direction].empty() && code)
            m_codes[direction] = code;
    }
    return 1;
}

int CDictPair::SelectDirection(int direction)
{
    if (!IsDirection(direction) || m_dictionaries[direction] == m_current)
        return 0;
    m_current = m_dictionaries[direction];
    return 1;
}

char* CDictPair::CopyLanguageName(int direction) const
{
    if (!IsDirection(direction) || !m_names[direction])
        return nullptr;
    return CConfigFile::DupLimited(m_names[direction]);
}

CDictionary* CDictPair::GetDirection(int direction) const
{
    return IsDirection(direction) ? m_dictionaries[direction] : nullptr;
}

const std::string& CDictPair::LanguageCode(int direction) const
{
    static const std::string none;
    return IsDirection(direction) ? m_codes[direction] : none;
}
