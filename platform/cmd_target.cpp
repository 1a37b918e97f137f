/*
 * Finds the handler for a message by walking a chain of static tables, from the map of the
 * object's own class towards its bases, and calls it through a member pointer. DispatchMessage and
 * HasHandler share one search, so they agree on which entry matches.
 */
#include "cmd_target.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    // The root map holds just the terminator and has a null base: the first ends FindEntry's inner
    // loop, the second its outer one.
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
            if ((message == WM_COMMAND || message == WM_NOTIFY) && (entry->code != code || entry->id != id))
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
    return CallHandler(*entry, wParam, lParam, result);
}

bool CCmdTarget::CallHandler(const MessageMapEntry& entry, WPARAM, LPARAM, LRESULT*)
{
    // For any other shape DispatchMessage returns false too, with *result already 0.
    if (entry.shape != HandlerShape::kVoid)
        return false;
    (this->*entry.handler.command)();
    return true;
}
