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
#include <new>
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

int CDictPair::Load(const char* path)
{
    if (!path)
        return 0;
    CConfigFile config;
    if (config.ReadConfig(path) != 0)
        return 0;

    FreeDictionaries();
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
        char* code = config.Lookup(kCodeKeys[direction]);
        // A code the table does not know is kept as written ("pt_BR"), for
        // the analyser to find data under that name.
        m_codes[direction] = LanguageCodeOf(code ? code : m_names[direction] ? m_names[direction] : "");
        if (m_codes[direction].empty() && code)
            m_codes[direction] = code;
        std::free(code);
    }
    return 1;
}

// The second file is read on a thread of its own while the first is read
// here, so a pair takes about as long as its larger file. Everything else is
// as if the two were read one after the other: the second file's progress
// reports are passed on here once the first file is in, in their order; its
// failure is told after the first file's success; and when the first file
// fails, the second read stops and its dictionary is left fresh and empty.
bool CDictPair::LoadBoth(char* const files[2])
{
    CProgressRelay relay;
    std::atomic<bool> stop{false};
    int secondRead = 0;
    CDictionary* second = m_dictionaries[1];
    const bool relayed = m_progress != nullptr;
    std::thread reader;
    try {
        reader = std::thread([&relay, &stop, &secondRead, second, relayed, path = files[1]] {
            relay.BindToThisThread();
            second->SetProgressCallback(relayed ? CProgressRelay::Report : nullptr);
            try {
                secondRead = second->ReadFile(path, &stop);
            } catch (const std::bad_alloc&) {
                CheckAllocation(nullptr);
            }
            relay.Finish();
        });
    } catch (const std::exception&) {
        return m_dictionaries[0]->LoadFile(files[0]) && second->LoadFile(files[1]);
    }
    auto endReader = [&] {
        reader.join();
        second->SetProgressCallback(m_progress);
    };

    int firstRead = 0;
    try {
        firstRead = m_dictionaries[0]->LoadFile(files[0]);
        if (!firstRead)
            stop = true;
        else if (relayed)
            relay.Deliver(m_progress);
    } catch (...) {
        // The caller's callback may throw; the reader must not outlive this.
        stop = true;
        endReader();
        throw;
    }
    endReader();

    if (!firstRead) {
        delete second;
        m_dictionaries[1] = NewDictionary();
        return false;
    }
    if (!secondRead) {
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

CDictionary* CDictPair::GetDirection(int direction) const
{
    return IsDirection(direction) ? m_dictionaries[direction] : nullptr;
}

const std::string& CDictPair::LanguageCode(int direction) const
{
    static const std::string none;
    return IsDirection(direction) ? m_codes[direction] : none;
}
