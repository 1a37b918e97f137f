#pragma once

#include "progress_callback.h"

#include <memory>
#include <string>

class CDictionary;

// Offered each dictionary a Load is about to free. Returning true takes it
// over: the pair forgets it, and the keeper deletes it when done with it.
using DictionaryKeeper = bool (*)(CDictionary* dictionary, void* context);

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

    // Lets |keeper| keep a dictionary a later Load would free, for a window
    // that still shows its words while the next pair loads and, should that
    // load fail, after it. Null (the default) lets Load free them all.
    void SetDictionaryKeeper(DictionaryKeeper keeper, void* context)
    {
        m_keeper = keeper;
        m_keeperContext = context;
    }

    // Reads the configuration at |path| and both dictionary files it names.
    // Returns 1 when all three were read, 0 otherwise. A configuration that
    // cannot be opened changes nothing; any later failure leaves fresh,
    // empty or partly filled dictionaries, none current, and the previous
    // language names.
    int Load(const char* path);

    // Begins the Load of |path| that is to follow, so that the files are
    // being read while the caller does other work (a window creates
    // itself). What the Load does and tells stays the same and in the same
    // order; the configuration's messages come now, the progress reports
    // and the files' messages during the Load. The Load of another path
    // drops what was read ahead.
    void ReadAhead(const char* path);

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
    struct CPendingLoad;

    CDictionary* NewDictionary() const;
    void FreeDictionaries();
    // FreeDictionaries, offering each to the keeper first.
    void ReplaceDictionaries();
    // A Load up to the reading of its files, which goes on on threads of
    // their own, and the rest of it.
    std::unique_ptr<CPendingLoad> BeginLoad(const char* path);
    int EndLoad(CPendingLoad& load);
    // The load's language names become the pair's; returns 1.
    int TakeNames(CPendingLoad& load);

    CDictionary* m_dictionaries[2];
    CDictionary* m_current;
    char* m_names[2];
    std::string m_codes[2];
    ProgressCallback m_progress;
    DictionaryKeeper m_keeper = nullptr;
    void* m_keeperContext = nullptr;
    // A load begun by ReadAhead.
    std::unique_ptr<CPendingLoad> m_pending;
};
