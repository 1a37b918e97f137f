#include "descriptor_watch.h"

#include "platform_window.h"
#include "window_api.h"

#include <QSocketNotifier>

#include <map>

namespace {

// Never destroyed: a watch may still be ended after exit() has begun.
std::map<int, QSocketNotifier*>& Watches()
{
    static auto* watches = new std::map<int, QSocketNotifier*>();
    return *watches;
}

} // namespace

void WatchDescriptor(HWND window, int descriptor, UINT message)
{
    StopWatchingDescriptor(descriptor);
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [window, descriptor, message] {
        if (IsWindow(window))
            SendMessage(window, message, static_cast<WPARAM>(descriptor), 0);
        else
            StopWatchingDescriptor(descriptor);
    });
    Watches()[descriptor] = notifier;
}

void StopWatchingDescriptor(int descriptor)
{
    const auto found = Watches().find(descriptor);
    if (found == Watches().end())
        return;
    // The notifier may be the one whose signal is being handled now.
    found->second->setEnabled(false);
    found->second->deleteLater();
    Watches().erase(found);
}
