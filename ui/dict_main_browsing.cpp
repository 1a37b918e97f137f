// Browsing in the main window: loading a configuration, choosing the
// direction, listing its words and showing the translations of one.

#include "dict_main_dialog.h"

#include "dictionary.h"
#include "file_dialog.h"
#include "imported_pairs.h"
#include "list_box_owner_data.h"
#include "progress_sink.h"
#include "resource.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const char kConfigErrorFormat[] =
    "Error when reading config file\n`%s' .\nA config file should have content like :\n"
    "  lang1to2 = path_to_file_1 [#comment]\n  lang2to1 = path_to_file_2 [#other comment]\n"
    "  [lang1\t= a_simple_word [#more coment]]\n  [lang2\t= other_word [#boring comments]]\n\n"
    "Try to read other config file ! ";

// The translation box carries at most this many characters of the earlier
// translations.
const std::size_t kCarriedLimit = 32768;

} // namespace

void CDictMainDialog::SetStartupConfig(const char* path)
{
    m_startupConfig = path ? path : "";
    m_startupPathFound = false;
}

std::intptr_t CDictMainDialog::DoModal()
{
    const std::string& path = StartupConfigPath();
    if (!path.empty()) {
        m_dictionaries.SetProgressCallback(ProgressSink);
        m_dictionaries.ReadAhead(path.c_str());
    }
    return CDialog::DoModal();
}

const std::string& CDictMainDialog::StartupConfigPath()
{
    if (!m_startupPathFound) {
        m_startupPathFound = true;
        if (!m_startupConfig.empty()) {
            m_startupPath = EnterFolderOf(m_startupConfig);
        } else if (!m_fromMenu) {
            std::error_code error;
            m_startupPath = (std::filesystem::current_path(error) / "dict.cfg").string();
        }
    }
    return m_startupPath;
}

void CDictMainDialog::LoadStartupConfig()
{
    m_dictionaries.SetProgressCallback(ProgressSink);
    const std::string& path = StartupConfigPath();
    if (path.empty()) {
        OpenFromMenu();
        return;
    }
    LoadConfig(path.c_str());
}

std::string CDictMainDialog::EnterFolderOf(const std::string& given)
{
    // Made absolute before the change of folder, so the file is still
    // found, and every message names it in full.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(given, error);
    if (error)
        absolute = given;
    std::error_code ignored;
    std::filesystem::current_path(absolute.parent_path(), ignored);
    return absolute.string();
}

void CDictMainDialog::LoadFromItsFolder(const std::string& given)
{
    const std::string path = EnterFolderOf(given);
    LoadConfig(path.c_str());
}

void CDictMainDialog::LoadConfig(const char* path)
{
    ForgetAnalysers();
    if (m_dictionaries.Load(path)) {
        SelectLanguage(0);
        if (m_fromMenu)
            RememberOpenedPair(m_menuPlaces.pairsFolder, path);
        if (!m_startupWord.empty()) {
            const std::string word = std::move(m_startupWord);
            m_startupWord.clear();
            LookUpFromOutside(word);
        }
    } else {
        ShowConfigError(path);
    }
}

void CDictMainDialog::ShowConfigError(const char* path)
{
    const int length = std::snprintf(nullptr, 0, kConfigErrorFormat, path);
    std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
    std::snprintf(text.data(), text.size(), kConfigErrorFormat, path);
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    MessageBox(text.c_str(), "Config Error", MB_OK | MB_ICONWARNING);
}

void CDictMainDialog::OnReadConfigFile()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_SHOWHELP,
                       "Config files (*.cfg)|*.cfg|All files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    LoadConfig(path);
}

void CDictMainDialog::OnLanguage1()
{
    SelectLanguage(0);
}

void CDictMainDialog::OnLanguage2()
{
    SelectLanguage(1);
}

void CDictMainDialog::SelectLanguage(int direction)
{
    for (int language = 0; language < 2; ++language) {
        if (char* name = m_dictionaries.CopyLanguageName(language)) {
            m_languageButtons[language]->SetWindowText(name);
            std::free(name);
        }
    }
    m_languageButtons[direction]->SendMessage(BM_SETCHECK, BST_CHECKED);
    m_languageButtons[1 - direction]->SendMessage(BM_SETCHECK, BST_UNCHECKED);
    NameWordList(direction);

    if (!m_dictionaries.SelectDirection(direction))
        return;
    CDictionary* dictionary = m_dictionaries.GetCurrent();
    if (!dictionary)
        return;

    m_wordList.SendMessage(WM_SETREDRAW, FALSE);
    m_wordList.SendMessage(LB_RESETCONTENT);
    // The list reads its words from the dictionary (OnGetWordTexts), row k
    // being entry k, so filling it is setting the number of words.
    m_listed = dictionary;
    m_keptWords.reset();
    const int count = dictionary->Count();
    m_wordList.SetCount(count);
    for (int position = 0; position < count; position += 1000)
        ProgressSink(std::min(position / 1000, 99));
    m_wordList.SendMessage(WM_SETREDRAW, TRUE);
    ProgressSink(100);
}

void CDictMainDialog::NameWordList(int direction)
{
    // A screen reader speaks the new name where the focus is on the list,
    // so a change of direction by Ctrl+1 or Ctrl+2 is heard there.
    CString language;
    m_languageButtons[direction]->GetWindowText(language);
    const std::string name = "Words in " + language.Str();
    SetAccessibleName(m_wordList.m_hWnd, name.c_str());
}

void CDictMainDialog::OnGetWordTexts(NMHDR* header, LRESULT*)
{
    auto* request = reinterpret_cast<NMLBDISPINFO*>(header);
    if (!m_listed || request->count <= 0)
        return;
    CDictEntry* entry = m_listed->EntryAt(request->first);
    for (int i = 0; i < request->count && entry; ++i, entry = m_listed->NextEntry(entry))
        request->texts[i] = entry->Word();
}

bool CDictMainDialog::KeepListedWords(CDictionary* dictionary, void* dialog)
{
    auto* self = static_cast<CDictMainDialog*>(dialog);
    if (dictionary != self->m_listed)
        return false;
    self->m_keptWords.reset(dictionary);
    return true;
}

void CDictMainDialog::ShowTranslations()
{
    const int selection = static_cast<int>(m_wordList.SendMessage(LB_GETCURSEL));
    if (selection < 0)
        return;
    CDictionary* dictionary = m_dictionaries.GetCurrent();
    if (!dictionary)
        return;
    dictionary->SelectEntry(selection);
    m_translationBox.SetWindowText("");

    // Each translation goes on a line of its own, after at most the first
    // 32768 characters of the ones before it. Once that much is carried it
    // no longer changes, so only the last translation still matters.
    std::string carried;
    std::string last;
    bool any = false;
    for (int n = 0;; ++n) {
        char* translation = dictionary->CopyTranslation(n);
        if (!translation)
            break;
        if (any && carried.size() < kCarriedLimit) {
            carried += last;
            carried += "\r\n";
            if (carried.size() > kCarriedLimit)
                carried.resize(kCarriedLimit);
        }
        last = translation;
        any = true;
        std::free(translation);
    }
    const std::string result = any ? carried + last + "\r\n" : std::string();
    m_translationBox.SetWindowText(result.c_str());
}
