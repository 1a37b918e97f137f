#include "dict_pair.h"

#include "config_file.h"
#include "dictionary.h"
#include "progress_relay.h"
#include "text_helpers.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <thread>

namespace {

const char* const kFileKeys[2] = {"lang1to2", "lang2to1"};
const char* const kNameKeys[2] = {"lang1", "lang2"};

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

int CDictPair::Load(const char* path)
{
    if (!path)
        return 0;
    CConfigFile config;
    if (config.ReadConfig(path) != 0)
        return 0;

    ReplaceDictionaries();
    for (CDictionary*& dictionary : m_dictionaries)
        dictionary = NewDictionary();

    char* files[2] = {config.Lookup(kFileKeys[0]), nullptr};
    if (!files[0])
        return 0;
    files[1] = config.Lookup(kFileKeys[1]);
    bool loaded = false;
    if (files[1])
        loaded = LoadBoth(files);
    else
        m_dictionaries[0]->LoadFile(files[0]); // read all the same, and its failure told
    std::free(files[0]);
    std::free(files[1]);
    if (!loaded)
        return 0;

    for (int direction = 0; direction < 2; ++direction) {
        std::free(m_names[direction]);
        m_names[direction] = config.Lookup(kNameKeys[direction]);
    }
    return 1;
}

namespace {

void IgnoreReport(int)
{
}

// Reads |path| into |dictionary| on a thread of its own, its progress
// reports going to |relay|.
std::thread StartReader(CDictionary* dictionary, const char* path, CProgressRelay& relay, std::atomic<bool>& stop,
                        int& read, bool relayed)
{
    return std::thread([dictionary, path, &relay, &stop, &read, relayed] {
        relay.BindToThisThread();
        dictionary->SetProgressCallback(relayed ? CProgressRelay::Report : nullptr);
        try {
            read = dictionary->ReadFile(path, &stop);
        } catch (const std::bad_alloc&) {
            CheckAllocation(nullptr);
        }
        relay.Finish();
    });
}

} // namespace

// Both files are read on threads of their own while this thread, the
// window's, passes their progress reports on and so keeps the progress
// window's work beside the reading: a pair takes about as long as its larger
// file. Everything else is as if the two were read one after the other
// here: every report arrives on this thread, the second file's once the
// first file is in, in their order; the first file's failure is told before
// anything of the second, and the second's after the first's success; and
// when the first file fails, the second read stops and its dictionary is
// left fresh and empty.
bool CDictPair::LoadBoth(char* const files[2])
{
    CProgressRelay relays[2];
    std::atomic<bool> stop{false};
    int read[2] = {0, 0};
    CDictionary* first = m_dictionaries[0];
    CDictionary* second = m_dictionaries[1];
    const bool relayed = m_progress != nullptr;
    std::thread readers[2];
    try {
        readers[1] = StartReader(second, files[1], relays[1], stop, read[1], relayed);
    } catch (const std::exception&) {
        return first->LoadFile(files[0]) && second->LoadFile(files[1]);
    }
    bool firstOnThread = true;
    try {
        readers[0] = StartReader(first, files[0], relays[0], stop, read[0], relayed);
    } catch (const std::exception&) {
        firstOnThread = false;
    }
    auto endReaders = [&] {
        for (std::thread& reader : readers) {
            if (reader.joinable())
                reader.join();
        }
        first->SetProgressCallback(m_progress);
        second->SetProgressCallback(m_progress);
    };

    try {
        if (firstOnThread) {
            relays[0].Deliver(relayed ? m_progress : IgnoreReport);
            readers[0].join();
            first->SetProgressCallback(m_progress);
            if (!read[0])
                CDictionary::PrintCannotOpen(files[0]);
        } else {
            read[0] = first->LoadFile(files[0]);
        }
        if (!read[0])
            stop = true;
        else if (relayed)
            relays[1].Deliver(m_progress);
    } catch (...) {
        // The caller's callback may throw; the readers must not outlive this.
        stop = true;
        endReaders();
        throw;
    }
    endReaders();

    if (!read[0]) {
        delete second;
        m_dictionaries[1] = NewDictionary();
        return false;
    }
    if (!read[1]) {
        CDictionary::PrintCannotOpen(files[1]);
        return false;
    }
    return true;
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
