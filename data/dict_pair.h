#pragma once

#include "progress_callback.h"

#include <string>

class CDictionary;

// The whole dictionary as the window sees it: the two directions, the
// display names of the two languages, which direction is current, and the
// progress callback handed to every dictionary it creates.
//
// Direction 0 translates language 1 into language 2 (file "lang1to2", name
// "lang1"); direction 1 is the reverse ("lang2to1", "lang2"). The pair owns
// both dictionaries and both names; the current dictionary is one of the two
// or none.
class CDictPair
{
public:
    CDictPair();
    virtual ~CDictPair();
    CDictPair(const CDictPair&) = delete;
    CDictPair& operator=(const CDictPair&) = delete;

    // Handed to each dictionary created by a later Load.
    void SetProgressCallback(ProgressCallback callback) { m_progress = callback; }

    // Reads the configuration at |path| and both dictionary files it names.
    // Returns 1 when all three were read, 0 otherwise. A configuration that
    // cannot be opened changes nothing; any later failure leaves fresh,
    // empty or partly filled dictionaries, none current, and the previous
    // language names.
    int Load(const char* path);

    // Makes direction |direction| (0 or 1) current. Returns 1 when it became
    // current, 0 when it already was or there is no such dictionary.
    int SelectDirection(int direction);

    // The current dictionary, or null.
    CDictionary* GetCurrent() const { return m_current; }

    // The dictionary of direction |direction| (0 or 1), current or not, or
    // null.
    CDictionary* GetDirection(int direction) const;

    // The language code of language |direction| + 1, the language of that
    // direction's headwords: the configuration's "lang1code" or
    // "lang2code", else the code of its language name (language_codes.h).
    // Empty when neither tells; set by each successful Load.
    const std::string& LanguageCode(int direction) const;

    // A fresh copy of the display name of language |direction| + 1, or null
    // when none is known. The caller frees it with std::free.
    char* CopyLanguageName(int direction) const;

private:
    CDictionary* NewDictionary() const;
    void FreeDictionaries();
    // Reads files[0] into direction 0 and files[1] into direction 1; true
    // when both were read.
    bool LoadBoth(char* const files[2]);

    CDictionary* m_dictionaries[2];
    CDictionary* m_current;
    char* m_names[2];
    std::string m_codes[2];
    ProgressCallback m_progress;
};
