#include "dict_pair.h"

#include "config_file.h"
#include "dictionary.h"
#include "text_helpers.h"

#include <cstdlib>
#include <cstring>
#include <new>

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
    for (CDictionary*& dictionary : m_dictionaries) {
        dictionary = new (std::nothrow) CDictionary;
        CheckAllocation(dictionary);
        dictionary->SetProgressCallback(m_progress);
    }

    for (int direction = 0; direction < 2; ++direction) {
        char* file = config.Lookup(kFileKeys[direction]);
        if (!file)
            return 0;
        const int loaded = m_dictionaries[direction]->LoadFile(file);
        std::free(file);
        if (!loaded)
            return 0;
    }

    for (int direction = 0; direction < 2; ++direction) {
        std::free(m_names[direction]);
        m_names[direction] = config.Lookup(kNameKeys[direction]);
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
