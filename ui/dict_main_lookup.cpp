// Looking up the word a person types or pastes into the word list, or
// hands over from another program (vordana --lookup): the order of
// word_lookup.h in the direction shown, with its language's analyser.

#include "dict_main_dialog.h"

#include "dictionary.h"
#include "message_box.h"
#include "session_requests.h"
#include "sorted_words.h"

#include <algorithm>

namespace {

// WM_COPYDATA's kind for a word to look up.
const ULONG_PTR kLookupWord = 1;

} // namespace

const char CDictMainDialog::kLookupService[] = "org.vordana.Vordana";

void CDictMainDialog::SetStartupWord(const std::string& word)
{
    m_startupWord = word;
}

void CDictMainDialog::ServeLookups()
{
    // Another window of the session may serve already; this one then
    // simply works alone.
    ServeSessionRequests(m_hWnd, kLookupService, kLookupWord);
}

void CDictMainDialog::ForgetAnalysers()
{
    for (auto& analysers : m_analysers)
        analysers.reset();
}

int CDictMainDialog::ShownDirection() const
{
    CDictionary* current = m_dictionaries.GetCurrent();
    if (!current)
        return -1;
    return current == m_dictionaries.GetDirection(0) ? 0 : 1;
}

CLanguageAnalysers& CDictMainDialog::AnalysersOf(int direction)
{
    if (!m_analysers[direction])
        m_analysers[direction] = std::make_unique<CLanguageAnalysers>(m_dictionaries.LanguageCode(direction));
    return *m_analysers[direction];
}

const std::vector<const CLemmaSource*>& CDictMainDialog::Analysers(int direction)
{
    // The other direction's may still be read ahead; none is used while
    // another is being read.
    if (m_analysers[1 - direction])
        m_analysers[1 - direction]->Finish();
    return AnalysersOf(direction).Get();
}

void CDictMainDialog::OnWordListFocus()
{
    if (const int direction = ShownDirection(); direction >= 0)
        AnalysersOf(direction).ReadAhead();
}

void CDictMainDialog::ReadAheadWhereTyped()
{
    if (const CWnd* focus = CWnd::GetFocus(); focus && focus->m_hWnd == m_wordList.m_hWnd)
        OnWordListFocus();
}

CWordLookup CDictMainDialog::LookUpIn(int direction, const std::string& word)
{
    const CDictionary* dictionary = m_dictionaries.GetDirection(direction);
    if (!dictionary)
        return CWordLookup();
    return LookUpWord(CDictionaryWords(*dictionary), word, Analysers(direction));
}

LRESULT CDictMainDialog::OnTextToItem(WPARAM, LPARAM lParam)
{
    const auto* request = reinterpret_cast<const TEXTTOITEM*>(lParam);
    const int direction = ShownDirection();
    // With nothing current the list shows what an earlier load left; the
    // list's own search serves it.
    if (!request || !request->text || direction < 0)
        return TTI_DEFAULT;
    const std::string text = request->text;
    const CWordLookup found = LookUpIn(direction, text);
    // Keys typed on after nothing was found go on with the text, so that a
    // word typed to its end reaches its dictionary form even where no
    // headword begins as it does; they beep no more.
    const bool typedOn = !request->pasted && !m_notFoundText.empty() && text.starts_with(m_notFoundText);
    if (found.kind == CWordLookup::NotFound) {
        ShowNotFound(found.position, !typedOn);
        m_notFoundText = text;
        return TTI_HANDLED;
    }
    m_notFoundText.clear();
    return found.position;
}

LRESULT CDictMainDialog::OnCopyData(WPARAM, LPARAM lParam)
{
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!data || data->dwData != kLookupWord || !data->lpData)
        return FALSE;
    LookUpFromOutside(std::string(static_cast<const char*>(data->lpData), data->cbData));
    return TRUE;
}

bool CDictMainDialog::IsSpelledSo(int direction, const CWordLookup& found, const std::string& word) const
{
    const CDictionary* dictionary = m_dictionaries.GetDirection(direction);
    const CDictEntry* entry = dictionary && found.kind == CWordLookup::Equal ? dictionary->EntryAt(found.position)
                                                                             : nullptr;
    return entry && word == entry->Word();
}

void CDictMainDialog::LookUpFromOutside(const std::string& word)
{
    const int shown = ShownDirection();
    if (shown < 0)
        return;
    // The other direction wins where the word is its headword and not the
    // shown one's: spelled exactly so there and not here ("house" is
    // English, though German has "House"), or its own entry only there.
    const int other = 1 - shown;
    CWordLookup found = LookUpIn(shown, word);
    const CWordLookup there = LookUpIn(other, word);
    const bool otherWins = IsSpelledSo(shown, found, word)   ? false
                           : IsSpelledSo(other, there, word) ? true
                                                             : !IsOwnEntry(found.kind) && IsOwnEntry(there.kind);
    if (otherWins) {
        m_languageButtons[other]->SendMessage(BM_CLICK);
        found = there;
    }
    m_wordList.SetFocus();
    m_notFoundText.clear();
    if (found.kind == CWordLookup::NotFound)
        ShowNotFound(found.position, true);
    else
        ShowWordAt(found.position);
}

void CDictMainDialog::ShowWordAt(int row)
{
    m_wordList.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(row));
    ShowTranslations();
}

void CDictMainDialog::ShowNotFound(int row, bool beep)
{
    m_wordList.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(-1));
    const int count = static_cast<int>(m_wordList.SendMessage(LB_GETCOUNT));
    if (count > 0)
        m_wordList.SendMessage(LB_SETCARETINDEX, static_cast<WPARAM>(std::min(row, count - 1)));
    m_translationBox.SetWindowText("");
    if (beep)
        MessageBeep(MB_ICONWARNING);
}
