#include "cmd_target.h"

#include "wnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {{0, 0, 0, HandlerShape::kEnd, {.command = nullptr}}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const MessageMapEntry* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->shape != HandlerShape::kEnd; ++entry) {
            if (entry->message != message)
                continue;
            if (message == WM_COMMAND && (entry->code != code || entry->id != id))
                continue;
            return entry;
        }
    }
    return nullptr;
}

bool CCmdTarget::HasHandler(UINT message, UINT code, UINT id) const
{
    return FindEntry(message, code, id) != nullptr;
}

bool CCmdTarget::DispatchMessage(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const MessageMapEntry* entry = FindEntry(message, code, id);
    if (!entry)
        return false;
    *result = 0;
    // Window messages are only ever entered in the maps of windows.
    CWnd* window = dynamic_cast<CWnd*>(this);
    const MessageHandler& handler = entry->handler;
    switch (entry->shape) {
    case HandlerShape::kVoid:
        (this->*handler.command)();
        return true;
    case HandlerShape::kPaint:
        (window->*handler.paint)();
        return true;
    case HandlerShape::kSysCommand:
        (window->*handler.sysCommand)(static_cast<UINT>(wParam), lParam);
        return true;
    case HandlerShape::kQueryDragIcon:
        *result = reinterpret_cast<LRESULT>((window->*handler.queryDragIcon)());
        return true;
    case HandlerShape::kSize:
        (window->*handler.size)(static_cast<UINT>(wParam), static_cast<int>(LOWORD(lParam)),
                                static_cast<int>(HIWORD(lParam)));
        return true;
    case HandlerShape::kSizing:
        (window->*handler.sizing)(static_cast<UINT>(wParam), reinterpret_cast<LPRECT>(lParam));
        *result = TRUE;
        return true;
    case HandlerShape::kEnd:
        break;
    }
    return false;
}
