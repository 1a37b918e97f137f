#pragma once

// Message maps: a class lists the messages it handles in a static table,
// and a message is looked up in the table of the object's class, then in
// its base class's, and so on. The first entry that matches is called.
//
//   class CMyDialog : public CDialog { ... DECLARE_MESSAGE_MAP() };
//   BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//       ON_WM_SIZE()
//       ON_BN_CLICKED(IDC_GO, OnGo)
//   END_MESSAGE_MAP()
//
// Handlers of different shapes share one union in the table; each entry
// records its shape, and the dispatcher calls the member of that shape.

#include "geometry.h"
#include "win_messages.h"

class CCmdTarget;
class CWnd;
struct NMHDR;

// The shapes of handler the dispatcher knows.
enum class HandlerShape
{
    kEnd,
    kVoid,          // void fn()                       commands and notifications
    kSysCommand,    // void fn(UINT id, LPARAM)        WM_SYSCOMMAND
    kPaint,         // void fn()                       WM_PAINT
    kQueryDragIcon, // HICON fn()                      WM_QUERYDRAGICON
    kSize,          // void fn(UINT type, int cx, int cy)  WM_SIZE
    kSizing,        // void fn(UINT edge, LPRECT)      WM_SIZING
    kNotify,        // void fn(NMHDR*, LRESULT*)       WM_NOTIFY from a control
    kMessage,       // LRESULT fn(WPARAM, LPARAM)      any window message
};

// One handler of any shape; the entry's shape says which member is set.
union MessageHandler
{
    void (CCmdTarget::*command)();
    void (CWnd::*sysCommand)(UINT, LPARAM);
    void (CWnd::*paint)();
    HICON (CWnd::*queryDragIcon)();
    void (CWnd::*size)(UINT, int, int);
    void (CWnd::*sizing)(UINT, LPRECT);
    void (CWnd::*notify)(NMHDR*, LRESULT*);
    LRESULT (CWnd::*message)(WPARAM, LPARAM);
};

struct MessageMapEntry
{
    UINT message;   // WM_COMMAND for commands and notifications, WM_NOTIFY
    UINT code;      // notification code; 0 for menu commands and BN_CLICKED
    UINT id;        // control or command id; 0 for window messages
    HandlerShape shape;
    MessageHandler handler;
};

struct MessageMap
{
    const MessageMap* (*base)();
    const MessageMapEntry* entries;
};

#define DECLARE_MESSAGE_MAP()                          \
protected:                                             \
    static const MessageMap* GetThisMessageMap();      \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const MessageMap* theClass::GetThisMessageMap()                                 \
    {                                                                               \
        using ThisClass [[maybe_unused]] = theClass;                                \
        using TheBaseClass = baseClass;                                             \
        static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                  \
        {0, 0, 0, HandlerShape::kEnd, {.command = nullptr}}};              \
        static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                       \
    }

#define ON_COMMAND(id, function) \
    {WM_COMMAND, 0, static_cast<UINT>(id), HandlerShape::kVoid, \
     {.command = static_cast<void (CCmdTarget::*)()>(&ThisClass::function)}},
#define ON_CONTROL(code, id, function) \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), HandlerShape::kVoid, \
     {.command = static_cast<void (CCmdTarget::*)()>(&ThisClass::function)}},
#define ON_BN_CLICKED(id, function) ON_CONTROL(BN_CLICKED, id, function)
#define ON_BN_DOUBLECLICKED(id, function) ON_CONTROL(BN_DOUBLECLICKED, id, function)
#define ON_LBN_SELCHANGE(id, function) ON_CONTROL(LBN_SELCHANGE, id, function)
#define ON_LBN_SETFOCUS(id, function) ON_CONTROL(LBN_SETFOCUS, id, function)
// A control's WM_NOTIFY with |code|; the handler gets the notification's
// header and may set the result.
#define ON_NOTIFY(code, id, function)                                                                                  \
    {WM_NOTIFY,                                                                                                        \
     static_cast<UINT>(code),                                                                                          \
     static_cast<UINT>(id),                                                                                            \
     HandlerShape::kNotify,                                                                                            \
     {.notify = static_cast<void (CWnd::*)(NMHDR*, LRESULT*)>(&ThisClass::function)}},

#define ON_MESSAGE(windowMessage, function)                                                                            \
    {static_cast<UINT>(windowMessage),                                                                                 \
     0,                                                                                                                \
     0,                                                                                                                \
     HandlerShape::kMessage,                                                                                           \
     {.message = static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(&ThisClass::function)}},

#define ON_WM_SYSCOMMAND() \
    {WM_SYSCOMMAND, 0, 0, HandlerShape::kSysCommand, \
     {.sysCommand = static_cast<void (CWnd::*)(UINT, LPARAM)>(&ThisClass::OnSysCommand)}},
#define ON_WM_PAINT() \
    {WM_PAINT, 0, 0, HandlerShape::kPaint, {.paint = static_cast<void (CWnd::*)()>(&ThisClass::OnPaint)}},
#define ON_WM_QUERYDRAGICON() \
    {WM_QUERYDRAGICON, 0, 0, HandlerShape::kQueryDragIcon, \
     {.queryDragIcon = static_cast<HICON (CWnd::*)()>(&ThisClass::OnQueryDragIcon)}},
#define ON_WM_SIZE() \
    {WM_SIZE, 0, 0, HandlerShape::kSize, {.size = static_cast<void (CWnd::*)(UINT, int, int)>(&ThisClass::OnSize)}},
#define ON_WM_SIZING()                                                                                                 \
    {WM_SIZING,                                                                                                        \
     0,                                                                                                                \
     0,                                                                                                                \
     HandlerShape::kSizing,                                                                                            \
     {.sizing = static_cast<void (CWnd::*)(UINT, LPRECT)>(&ThisClass::OnSizing)}},
