/*
 * Lets one process hand a line of text to another's window over the D-Bus session bus.
 * ServeSessionRequests puts a RequestObject on the bus under a service name; SendSessionRequest
 * calls it and turns the reply into Taken, NoWindow or Refused. An arriving call passes from
 * handleMessage through the event queue to Handle, which checks signature, sender and text,
 * replies, raises the window and sends it WM_COPYDATA. The object is a child of the window's
 * widget, and its destruction releases the path and the name.
 */
#include "session_requests.h"

#include "platform_window.h"
#include "text_encoding.h"
#include "window_api.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {

const char kPath[] = "/Window";
const char kInterface[] = "org.vordana.SessionRequests";
const char kMethod[] = "Take";
// An activation token is a short printable text; anything else is dropped.
const qsizetype kMaxTokenLength = 256;

// Whether the session has a bus to connect to: its address in the
// environment, or the user bus of systemd. Without either, libdbus would
// start a bus of its own through dbus-launch, which outlives the program.
bool SessionBusKnown()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return !runtime.isEmpty() && std::filesystem::exists(std::filesystem::path(runtime.toStdString()) / "bus", error);
}

bool IsPrintableAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; });
}

// Raises the window, restoring it when minimised. Under Wayland a window
// may only take the focus with a token the compositor gave the program
// that asks; Qt's Wayland plugin uses the one in XDG_ACTIVATION_TOKEN.
void BringToFront(QWidget* widget, const QString& token)
{
    if (!token.isEmpty() && token.size() <= kMaxTokenLength && IsPrintableAscii(token)) {
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            qputenv("XDG_ACTIVATION_TOKEN", token.toLatin1());
        else
            qputenv("DESKTOP_STARTUP_ID", token.toLatin1());
    }
    if (widget->isMinimized())
        widget->showNormal();
    widget->show();
    widget->raise();
    widget->activateWindow();
}

// Answers calls for one window, whose widget must exist at construction. m_widget turns null when
// that widget is destroyed, while m_window stays a bare handle, so Handle tests both before using
// either.
class RequestObject : public QDBusVirtualObject
{
public:
    RequestObject(HWND window, ULONG_PTR kind) : m_widget(window->Widget()), m_window(window), m_kind(kind) {}

    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"%1\"><method name=\"%2\">"
                              "<arg name=\"text\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"activation_token\" type=\"s\" direction=\"in\"/>"
                              "</method></interface>")
            .arg(QLatin1String(kInterface), QLatin1String(kMethod));
    }

    // False leaves the message for Qt to answer as unknown; true claims it, and Handle owes the
    // reply. The lambda copies message and connection because both must outlive this call. With
    // this object as context, the queued call is dropped if the object is destroyed first.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage || message.interface() != QLatin1String(kInterface) ||
            message.member() != QLatin1String(kMethod))
            return false;
        // Handled on the window's thread, whichever thread this is.
        QMetaObject::invokeMethod(
            this, [this, message, connection] { Handle(message, connection); }, Qt::QueuedConnection);
        return true;
    }

private:
    void Handle(const QDBusMessage& message, QDBusConnection connection)
    {
        const auto refuse = [&](QDBusError::ErrorType type, const char* why) {
            connection.send(message.createErrorReply(type, QString::fromLatin1(why)));
        };
        // Must come first: arguments().at(0) and at(1) below rely on there being two strings.
        if (message.signature() != QLatin1String("ss"))
            return refuse(QDBusError::InvalidArgs, "expects two strings: the text and an activation token");
        // The bus itself reports the user behind the sender's name, so nothing the caller writes
        // into the message affects this.
        const QDBusReply<uint> sender = connection.interface()->serviceUid(message.service());
        if (!sender.isValid() || sender.value() != getuid())
            return refuse(QDBusError::AccessDenied, "only the session's own user may hand the window a text");
        const QByteArray given = message.arguments().at(0).toString().toUtf8();
        std::string text;
        if (!AcceptableRequestText(std::string_view(given.constData(), static_cast<std::size_t>(given.size())), &text))
            return refuse(QDBusError::InvalidArgs,
                          "the text must be one line of at most 1024 bytes, no control characters");
        if (!m_widget || !IsWindow(m_window))
            return refuse(QDBusError::Failed, "the window has closed");
        // Sent before the window acts, so the caller, blocked in its call, does not wait for the
        // WM_COPYDATA handler. The reply means accepted, not processed.
        connection.send(message.createReply());
        BringToFront(m_widget->window(), message.arguments().at(1).toString());
        // data points into the local text, so the receiver has to copy what it wants to keep; the
        // size leaves out the terminator.
        const COPYDATASTRUCT data = {m_kind, static_cast<DWORD>(text.size()), text.data()};
        SendMessage(m_window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }

    QPointer<QWidget> m_widget;
    HWND m_window;
    ULONG_PTR m_kind;
};

} // namespace

// Reduces the text to its first line without surrounding blanks: "  abc\t\ndef" gives "abc", while
// a text starting with a line break leaves an empty line and is refused. The size limit applies
// after trimming, and accepted is written only on success.
bool AcceptableRequestText(std::string_view text, std::string* accepted)
{
    if (!IsValidUtf8(text))
        return false;
    std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    const auto blank = [](char c) {
        return c == ' ' || c == '\t';
    };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    if (line.empty() || line.size() > kMaxRequestBytes)
        return false;
    // Checked as characters, not bytes, to catch controls such as U+0085 that take two bytes in
    // UTF-8. A tab between words is refused here too.
    const QString decoded = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    if (std::any_of(decoded.begin(), decoded.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return false;
    accepted->assign(line);
    return true;
}

bool ServeSessionRequests(HWND window, const std::string& service, ULONG_PTR kind)
{
    if (!IsWindow(window) || !window->Widget() || !SessionBusKnown())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // Owned by the window's widget, so that it goes with the window.
    auto* object = new RequestObject(window, kind);
    object->setParent(window->Widget());
    // The path is registered before the name, so a caller that finds the name also finds the
    // object. Failing to get the name undoes the path.
    if (!bus.registerVirtualObject(QLatin1String(kPath), object, QDBusConnection::SingleNode)) {
        delete object;
        return false;
    }
    if (!bus.registerService(QString::fromStdString(service))) {
        bus.unregisterObject(QLatin1String(kPath));
        delete object;
        return false;
    }
    // Connected only after both registrations, so the deletes above do not trigger it. The lambda
    // holds its own copy of the service name, needed after this function has returned.
    QObject::connect(object, &QObject::destroyed, [service] {
        QDBusConnection gone = QDBusConnection::sessionBus();
        gone.unregisterService(QString::fromStdString(service));
        gone.unregisterObject(QLatin1String(kPath));
    });
    return true;
}

SessionRequest SendSessionRequest(const std::string& service, const std::string& text, std::string* error)
{
    if (!SessionBusKnown())
        return SessionRequest::NoWindow;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return SessionRequest::NoWindow;
    QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty())
        token = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(service), QLatin1String(kPath),
                                                       QLatin1String(kInterface), QLatin1String(kMethod));
    // An empty token is still sent, since the receiver insists on two strings.
    call << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) << token;
    // Not started on demand: a name nobody holds means no window.
    call.setAutoStartService(false);
    // Blocks for up to 10 seconds; a timeout counts as Refused, with its message in error.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return SessionRequest::Taken;
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return SessionRequest::NoWindow;
    if (error)
        *error = (reply.errorMessage().isEmpty() ? name : reply.errorMessage()).toStdString();
    return SessionRequest::Refused;
}
