#pragma once

// The root of every class that receives messages through a message map.

#include "message_map.h"
#include "runtime_class.h"

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    // Looks up |message| (with |code| and |id| for WM_COMMAND) in the
    // message maps of this object's class and its bases and calls the first
    // handler that matches. False when none does.
    bool DispatchMessage(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // True when some map of this object's class has an entry for the
    // message, without calling it.
    bool HasHandler(UINT message, UINT code, UINT id) const;

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

    // Calls the handler of |entry| when its shape is one this class knows;
    // false when it is not. Here only commands: a class whose maps may hold
    // handlers of other shapes calls those itself and passes the rest on.
    virtual bool CallHandler(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam, LRESULT* result);

private:
    const MessageMapEntry* FindEntry(UINT message, UINT code, UINT id) const;
};
