// The main window under a real X server: resizes that others ask for in a
// burst, with no window manager to hold the minimum, and maximising and
// restoring under openbox, whose frame round the window changes with it.
// Run by tests/e2e/x11_session.sh, which starts the server (and openbox).

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

namespace {

// Another client of the X server, as a person's tools are.
class OtherClient
{
public:
    OtherClient() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~OtherClient() { xcb_disconnect(m_connection); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool Connected() const { return xcb_connection_has_error(m_connection) == 0; }

    // Asks for a size without waiting for anything.
    void Resize(xcb_window_t window, int width, int height)
    {
        const uint32_t size[2] = {static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    }

    void Flush() { xcb_flush(m_connection); }

    // Asks the window manager to maximise the window or to restore it, as
    // a double click on its title bar does.
    void Maximise(xcb_window_t window, bool maximise)
    {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom("_NET_WM_STATE");
        message.data.data32[0] = maximise ? 1 : 0; // add or remove
        message.data.data32[1] = Atom("_NET_WM_STATE_MAXIMIZED_VERT");
        message.data.data32[2] = Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        message.data.data32[3] = 2; // from a pager or a person's tool
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_send_event(m_connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

    // The window that has the input focus now: a window, the root window,
    // or none.
    xcb_window_t InputFocus()
    {
        xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection),
                                                                       nullptr);
        const xcb_window_t focus = reply ? reply->focus : static_cast<xcb_window_t>(XCB_NONE);
        std::free(reply);
        return focus;
    }

    // The window's size as the server has it now.
    QSize SizeOf(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window),
                                                                 nullptr);
        const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
        std::free(reply);
        return size;
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t* m_connection;
};

bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

class WindowSystemTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!OnX11())
            GTEST_SKIP() << "needs an X server";
    }

    WorkingFolder folder;
};

TEST_F(WindowSystemTest, ABurstOfResizesWithoutAWindowManagerEndsAtTheLastOneRaisedToTheMinimum)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QWidget* frame = WidgetOf(&dialog);
        const auto window = static_cast<xcb_window_t>(frame->winId());
        OtherClient other;
        ASSERT_TRUE(other.Connected());
        // The minimum holds from the first resize on.
        other.Resize(window, 700, 500);
        other.Flush();
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame->size() == QSize(700, 500); }, kWaitLimit.count()));
        const QSize minimum(GetSystemMetrics(SM_CXSCREEN) * 40 / 100, GetSystemMetrics(SM_CYSCREEN) * 40 / 100);

        std::mt19937 random(7);
        std::uniform_int_distribution<int> width(100, minimum.width() + 150);
        std::uniform_int_distribution<int> height(100, minimum.height() + 150);
        for (int burst = 0; burst < 10; ++burst) {
            QSize last;
            // Some requests come while the program handles the ones before.
            for (int i = 0; i < 30; ++i) {
                last = QSize(width(random), height(random));
                other.Resize(window, last.width(), last.height());
                if (i % 3 == 2) {
                    other.Flush();
                    QTest::qWait(2);
                }
            }
            other.Flush();
            const QSize expected = last.expandedTo(minimum);
            SCOPED_TRACE("burst " + std::to_string(burst) + " ending at " + std::to_string(last.width()) + "x" +
                         std::to_string(last.height()));
            const bool settled = QTest::qWaitFor(
                [&] { return other.SizeOf(window) == expected && frame->size() == expected; }, kWaitLimit.count());
            EXPECT_TRUE(settled) << "the server has " << other.SizeOf(window).width() << "x"
                                 << other.SizeOf(window).height();
            // Whatever was still on its way has come, and changed nothing.
            QApplication::processEvents();
            QApplication::sync();
            QApplication::processEvents();
            EXPECT_EQ(expected, other.SizeOf(window));
        }
    });
}

// The controls as the layout formula places them for the window's sizes
// now: (x, y, width, height) of the word list and the translation box.
struct Placed
{
    QRect list;
    QRect translation;
};

Placed FromTheFormula(CDialog& dialog)
{
    CRect outer;
    CRect client;
    dialog.GetWindowRect(&outer);
    dialog.GetClientRect(&client);
    CDC* dc = dialog.GetDC();
    TEXTMETRIC metrics;
    GetTextMetricsA(dc->GetSafeHdc(), &metrics);
    dialog.ReleaseDC(dc);
    const int line = static_cast<int>(metrics.tmHeight + metrics.tmInternalLeading);
    const int innerWidth = static_cast<int>(client.Width() - (outer.Width() - client.Width()));
    const int innerHeight = static_cast<int>(client.Height() - (outer.Height() - client.Height()));
    const int third = innerWidth / 3;
    const int cell = innerHeight / 12;
    return {QRect(10, 10, std::min(third - 20, 16 * line), 9 * cell - 10),
            QRect(third + 10, 3 * cell + 10, 2 * third - 20, 9 * cell - 20)};
}

TEST_F(WindowSystemTest, EachMaximiseAndRestoreUnderAWindowManagerLaysOutFromTheFinalSizes)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QWidget* frame = WidgetOf(&dialog);
        frame->resize(700, 500);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame->size() == QSize(700, 500); }, kWaitLimit.count()));
        const QRect workArea = frame->screen()->availableGeometry();
        OtherClient other;
        ASSERT_TRUE(other.Connected());
        const auto window = static_cast<xcb_window_t>(frame->winId());
        // Settled: the window in the state asked for, Qt's size the server's,
        // a maximised frame as large as the screen's work area and a
        // restored window at its size before.
        const QSize restored = frame->size();
        const auto settled = [&](bool maximised) {
            if (frame->isMaximized() != maximised || other.SizeOf(window) != frame->size())
                return false;
            if (!maximised)
                return frame->size() == restored;
            CRect outer;
            dialog.GetWindowRect(&outer);
            return outer.Width() == workArea.width() && outer.Height() == workArea.height();
        };
        for (int round = 0; round < 20; ++round) {
            for (bool maximised : {true, false}) {
                SCOPED_TRACE(std::string(maximised ? "maximised" : "restored") + ", round " + std::to_string(round));
                other.Maximise(window, maximised);
                ASSERT_TRUE(QTest::qWaitFor([&] { return settled(maximised); }, kWaitLimit.count()));
                QApplication::sync();
                QApplication::processEvents();
                const Placed expected = FromTheFormula(dialog);
                EXPECT_EQ(expected.list, WidgetOf(dialog.GetDlgItem(IDC_WORDS))->geometry());
                EXPECT_EQ(expected.translation, WidgetOf(dialog.GetDlgItem(IDC_TRANSLATION))->geometry());
            }
        }
    });
}

// Ends the modal window that shows next, once it does, as a person would.
struct ModalCase
{
    const char* name;
    std::function<void(CDialog& owner)> open;
    std::function<bool()> shown;
    std::function<void()> close;
};

// The main window of the running test, itself modal.
QWidget* g_mainFrame = nullptr;

// The modal window shown over the main window, or null.
QWidget* VisibleModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != g_mainFrame && modal->isVisible() ? modal : nullptr;
}

TEST_F(WindowSystemTest, AfterEachModalWindowWithoutAWindowManagerTheFocusGoesBackToTheOwner)
{
    folder.Write("w.txt", "dog : caine\n");
    folder.Write("dict.cfg", "lang1to2 = w.txt\nlang2to1 = w.txt\n");
    const auto pressOn = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [key, modifiers](CDialog& owner) {
            PressKey(owner.GetDlgItem(IDC_WORDS), key, modifiers);
        };
    };
    const auto anyModal = [] {
        return VisibleModal() != nullptr;
    };
    const ModalCase cases[] = {
        {"the quit question", pressOn(Qt::Key_Escape), [] { return qobject_cast<QMessageBox*>(VisibleModal()); },
         [] {
             qobject_cast<QMessageBox*>(VisibleModal())->button(QMessageBox::No)->click();
         }},
        {"the About sheet", [](CDialog& owner) { ChooseMenu(&owner, {"&About"}); }, anyModal,
         [] {
             QTest::keyClick(VisibleModal(), Qt::Key_Escape);
         }},
        {"the About box", [](CDialog& owner) { owner.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX); }, anyModal,
         [] {
             QTest::keyClick(VisibleModal(), Qt::Key_Return);
         }},
        {"the file dialog", pressOn(Qt::Key_O, Qt::ControlModifier),
         [] { return qobject_cast<QFileDialog*>(VisibleModal()); },
         [] {
             VisibleModal()->close();
         }},
    };
    CDictMainDialog dialog;
    // As the program has it: the windows it opens without an owner (the
    // About sheet, the About box) take the main window as theirs.
    struct MainWindow {
        explicit MainWindow(CWnd* window) { AfxGetApp()->m_pMainWnd = window; }
        ~MainWindow() { AfxGetApp()->m_pMainWnd = nullptr; }
    } mainWindow(&dialog);
    RunModal(dialog, [&] {
        QWidget* frame = WidgetOf(&dialog);
        g_mainFrame = frame;
        const auto window = static_cast<xcb_window_t>(frame->winId());
        OtherClient other;
        ASSERT_TRUE(other.Connected());
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.InputFocus() == window; }, kWaitLimit.count()));
        for (const ModalCase& c : cases) {
            SCOPED_TRACE(c.name);
            QObject thisCase;
            bool closed = false;
            WhenReady(&thisCase, c.name, c.shown, [&] {
                // It has the focus while it shows.
                EXPECT_TRUE(QTest::qWaitFor([&] { return other.InputFocus() != window; }, kWaitLimit.count()));
                c.close();
                closed = true;
            });
            c.open(dialog);
            ASSERT_TRUE(QTest::qWaitFor([&] { return closed && !VisibleModal(); }, kWaitLimit.count()));
            EXPECT_TRUE(QTest::qWaitFor([&] { return other.InputFocus() == window; }, kWaitLimit.count()))
                << "the focus is on " << other.InputFocus() << ", the window is " << window;
        }
        g_mainFrame = nullptr;
    });
}

TEST_F(WindowSystemTest, MaximisedAndRestoredUnderAWindowManagerTheWindowComesBackAtItsSize)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QWidget* frame = WidgetOf(&dialog);
        OtherClient other;
        ASSERT_TRUE(other.Connected());
        const auto window = static_cast<xcb_window_t>(frame->winId());
        // At its designed size, smaller than the minimum on this screen,
        // and never resized by the person.
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.SizeOf(window) == frame->size(); }, kWaitLimit.count()));
        const QSize designed = frame->size();
        ASSERT_LT(designed.width(), GetSystemMetrics(SM_CXSCREEN) * 40 / 100);
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            other.Maximise(window, true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isMaximized() && other.SizeOf(window) == frame->size(); },
                                        kWaitLimit.count()));
            other.Maximise(window, false);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->isMaximized(); }, kWaitLimit.count()));
            // Whatever else was on its way has come.
            QTest::qWait(300);
            QApplication::sync();
            QApplication::processEvents();
            EXPECT_EQ(designed, other.SizeOf(window));
            EXPECT_EQ(designed, frame->size());
        }
    });
}

// Run by ctest at each scale and font size (CMakeLists.txt): a window
// manager that resizes the window as it maps it must not move the focus
// from Quit, where the template's order puts it.
TEST_F(WindowSystemTest, TheFocusStartsOnQuitAtEveryScaleUnderAWindowManager)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QWidget* frame = WidgetOf(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        // Whatever the window manager still does at the start has come.
        QTest::qWait(300);
        QApplication::sync();
        QApplication::processEvents();
        EXPECT_EQ(WidgetOf(dialog.GetDlgItem(IDCANCEL)), QApplication::focusWidget());
    });
}

} // namespace
