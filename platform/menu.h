#pragma once

// Menus made at run time: a menu is a list of items, each a command with
// an id, a separator, or a pop-up holding another menu. A menu bar shows
// its items along the top of a window; choosing a command sends WM_COMMAND
// (WM_SYSCOMMAND from the system menu) with its id. "&" marks mnemonics.
//
// A menu owns the pop-ups in it: destroying it destroys them. Destroying a
// menu that is already gone does nothing.

#include "cmd_target.h"

#include <functional>
#include <string>
#include <vector>

class QMenu;
class QMenuBar;

struct PlatformMenu
{
    struct Item
    {
        UINT flags;
        UINT id;
        std::string text;
        HMENU popup;
    };
    std::vector<Item> items;
};

HMENU CreateMenu();
HMENU CreatePopupMenu();
bool AppendMenuA(HMENU menu, UINT flags, std::uintptr_t idOrPopup, const char* text);
bool DestroyMenu(HMENU menu);
bool IsMenu(HMENU menu);

class CMenu : public CObject
{
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    bool CreateMenu();
    bool CreatePopupMenu();
    bool Attach(HMENU menu);
    HMENU Detach();
    bool DestroyMenu();
    HMENU GetSafeHmenu() const { return m_hMenu; }

    bool AppendMenu(UINT flags, std::uintptr_t idOrPopup = 0, const char* text = nullptr);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    // The text of the item at |position|; empty for separators.
    std::string GetMenuString(int position) const;

    // A wrapper for |menu| that lives as long as the menu does; it never
    // destroys the menu itself. Null for a dead handle.
    static CMenu* FromHandle(HMENU menu);
};

// Fills |menu| with the items of |source|; |choose| gets the id of the
// command the user picks. Pop-ups are filled afresh each time they open, so
// items appended later show too. |keysOf|, when given, names the key of a
// command ("Ctrl+O", or empty), shown in the item's shortcut column; the
// key itself is the window's to handle.
void FillQMenu(QMenu* menu, HMENU source, const std::function<void(UINT)>& choose,
               const std::function<std::string(UINT)>& keysOf = {});

// Fills a menu bar the same way.
void FillMenuBar(QMenuBar* bar, HMENU source, const std::function<void(UINT)>& choose,
                 const std::function<std::string(UINT)>& keysOf = {});
