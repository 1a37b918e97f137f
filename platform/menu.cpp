#include "menu.h"

#include "text_codec.h"
#include "win_types.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <memory>
#include <unordered_map>

namespace {

// The tables of this file are never destroyed: exit() can come with
// windows open (out of memory, a lost display), and destroying them then
// would destroy menus that unlink themselves from tables already gone.
std::unordered_map<HMENU, std::unique_ptr<PlatformMenu>>& LiveMenus()
{
    static auto* menus = new std::unordered_map<HMENU, std::unique_ptr<PlatformMenu>>();
    return *menus;
}

// A menu bar and a pop-up menu are the same list of items; only where it
// is shown tells them apart.
HMENU NewMenu()
{
    auto menu = std::make_unique<PlatformMenu>();
    HMENU handle = menu.get();
    LiveMenus().emplace(handle, std::move(menu));
    return handle;
}

// The wrappers FromHandle hands out, one per menu, freed with it.
std::map<HMENU, std::unique_ptr<CMenu>>& SubMenuWrappers()
{
    static auto* wrappers = new std::map<HMENU, std::unique_ptr<CMenu>>();
    return *wrappers;
}

QAction* AddItem(const PlatformMenu::Item& item, QWidget* into, const std::function<void(UINT)>& choose,
                 const std::function<std::string(UINT)>& keysOf)
{
    if (item.flags & MF_SEPARATOR) {
        auto* separator = new QAction(into);
        separator->setSeparator(true);
        into->addAction(separator);
        return separator;
    }
    auto* action = new QAction(DecodeText(item.text), into);
    action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    if (item.flags & MF_CHECKED) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    if (item.flags & MF_POPUP) {
        auto* popup = new QMenu(DecodeText(item.text), into);
        FillQMenu(popup, item.popup, choose, keysOf);
        action->setMenu(popup);
    } else {
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, action, [choose, id] { choose(id); });
        if (const std::string keys = keysOf ? keysOf(id) : std::string(); !keys.empty()) {
            // Shown only: as a shortcut of its own it would fire beside the
            // window's handling of the key, or instead of it.
            action->setShortcut(QKeySequence(QString::fromStdString(keys), QKeySequence::PortableText));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    }
    into->addAction(action);
    return action;
}

// Replaces what |into| (a QMenu or a QMenuBar) shows with the items of
// |source|.
template <typename MenuWidget>
void Refill(MenuWidget* into, HMENU source, const std::function<void(UINT)>& choose,
            const std::function<std::string(UINT)>& keysOf)
{
    // The pop-ups of the last filling are children of the menu, which
    // clear() leaves behind.
    qDeleteAll(into->template findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    into->clear();
    if (!IsMenu(source))
        return;
    for (const PlatformMenu::Item& item : source->items)
        AddItem(item, into, choose, keysOf);
}

} // namespace

HMENU CreateMenu()
{
    return NewMenu();
}

HMENU CreatePopupMenu()
{
    return NewMenu();
}

bool IsMenu(HMENU menu)
{
    return menu && LiveMenus().count(menu) > 0;
}

bool AppendMenuA(HMENU menu, UINT flags, std::uintptr_t idOrPopup, const char* text)
{
    if (!IsMenu(menu))
        return false;
    PlatformMenu::Item item = {flags, 0, text && !(flags & MF_SEPARATOR) ? text : "", nullptr};
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
        if (!IsMenu(item.popup))
            return false;
    } else {
        item.id = static_cast<UINT>(idOrPopup);
    }
    menu->items.push_back(std::move(item));
    return true;
}

bool DestroyMenu(HMENU menu)
{
    auto found = LiveMenus().find(menu);
    if (found == LiveMenus().end())
        return false;
    std::unique_ptr<PlatformMenu> owned = std::move(found->second);
    LiveMenus().erase(found);
    // A handle is never handed out twice: a stale one, destroyed again by an
    // object that still held it, must not hit a newer menu at the same
    // address. Menus are few, so the retired ones are simply kept.
    static auto& retired = *new std::vector<std::unique_ptr<PlatformMenu>>();
    if (auto wrapper = SubMenuWrappers().find(menu); wrapper != SubMenuWrappers().end()) {
        wrapper->second->Detach();
        SubMenuWrappers().erase(wrapper);
    }
    for (const PlatformMenu::Item& item : owned->items) {
        if (item.flags & MF_POPUP)
            DestroyMenu(item.popup);
    }
    owned->items.clear();
    retired.push_back(std::move(owned));
    return true;
}

CMenu::~CMenu()
{
    DestroyMenu();
}

bool CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

bool CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

bool CMenu::Attach(HMENU menu)
{
    if (m_hMenu || !IsMenu(menu))
        return false;
    m_hMenu = menu;
    return true;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

bool CMenu::DestroyMenu()
{
    const bool destroyed = ::DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    return destroyed;
}

bool CMenu::AppendMenu(UINT flags, std::uintptr_t idOrPopup, const char* text)
{
    return AppendMenuA(m_hMenu, flags, idOrPopup, text);
}

int CMenu::GetMenuItemCount() const
{
    return IsMenu(m_hMenu) ? static_cast<int>(m_hMenu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return 0;
    const PlatformMenu::Item& item = m_hMenu->items[static_cast<std::size_t>(position)];
    return (item.flags & MF_POPUP) ? static_cast<UINT>(-1) : item.id;
}

std::string CMenu::GetMenuString(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return std::string();
    return m_hMenu->items[static_cast<std::size_t>(position)].text;
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (!IsMenu(menu))
        return nullptr;
    std::unique_ptr<CMenu>& wrapper = SubMenuWrappers()[menu];
    if (!wrapper) {
        wrapper = std::make_unique<CMenu>();
        wrapper->m_hMenu = menu;
    }
    return wrapper.get();
}

void FillQMenu(QMenu* menu, HMENU source, const std::function<void(UINT)>& choose,
               const std::function<std::string(UINT)>& keysOf)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, source, choose, keysOf] { Refill(menu, source, choose, keysOf); });
}

void FillMenuBar(QMenuBar* bar, HMENU source, const std::function<void(UINT)>& choose,
                 const std::function<std::string(UINT)>& keysOf)
{
    Refill(bar, source, choose, keysOf);
}
