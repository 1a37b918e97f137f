// How the windows look and answer where Qt's defaults differ from the
// platform the program was written for: radio captions that fit, the flat
// button's frame, the progress window drawn undimmed and without buttons,
// type-to-find on the text as shown, a refilled list at its top, the main
// window's start.

#include "dialog_driver.h"
#include "dialog_units.h"
#include "dict_main_dialog.h"
#include "layer_dialogs.h"
#include "owner_rows_dialog.h"
#include "platform_window.h"
#include "progress_sink.h"
#include "resource.h"
#include "test_files.h"
#include "win_styles.h"
#include "window_manager_hints.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <string>
#include <vector>

namespace {

class WindowLookTest : public testing::Test
{
protected:
    WorkingFolder folder;
};

// Half a line of the system font per character of the caption, whatever
// its bytes: the stand-in fonts are wider for their height than the
// original's, so a caption such as "Română" no longer has room for all of
// its letters beside the indicator (57 pixels where Qt would take 70).
TEST_F(WindowLookTest, RadioButtonsAreSizedByTheCharactersOfTheirCaptions)
{
    const std::vector<std::string> captions = {"Language 1", "English", "Deutsch", "Rom\xc3\xa2n\xc4\x83",
                                               "Fran\xc3\xa7" "ais",  "Kiswahili (Tanzania)"};
    const QFont desktop = QApplication::font();
    for (int points : {9, 10, 11}) {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
        MessageBoxRecorder boxes(IDOK);
        CDictMainDialog dialog;
        RunModal(dialog, [&] {
            for (const std::string& caption : captions) {
                SCOPED_TRACE(caption + " at " + std::to_string(points) + " pt");
                dialog.GetDlgItem(IDC_LANGUAGE1)->SetWindowText(caption.c_str());
                dialog.GetDlgItem(IDC_LANGUAGE2)->SetWindowText(caption.c_str());
                WidgetOf(&dialog)->resize(700, 500);
                WidgetOf(&dialog)->resize(720, 520);
                CDC* dc = dialog.GetDC();
                TEXTMETRIC metrics;
                GetTextMetricsA(dc->GetSafeHdc(), &metrics);
                dialog.ReleaseDC(dc);
                const int line = static_cast<int>(metrics.tmHeight + metrics.tmInternalLeading);
                const int characters = static_cast<int>(QString::fromUtf8(caption.c_str()).toUcs4().size());
                for (int id : {IDC_LANGUAGE1, IDC_LANGUAGE2}) {
                    auto* radio = qobject_cast<QRadioButton*>(WidgetOf(dialog.GetDlgItem(id)));
                    ASSERT_NE(nullptr, radio);
                    EXPECT_EQ(QString::fromUtf8(caption.c_str()), radio->text());
                    EXPECT_EQ(characters * line / 2, radio->width());
                }
            }
        });
    }
    QApplication::setFont(desktop);
}

TEST_F(WindowLookTest, TheFlatQuitButtonHasAOnePixelFrameAndAFlatFace)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QWidget* quit = WidgetOf(dialog.GetDlgItem(IDCANCEL));
        const QImage image = quit->grab().toImage();
        // Probed in the widget's coordinates, which a scaled screen draws
        // with several pixels each.
        const qreal scale = image.devicePixelRatio();
        const int w = quit->width();
        const int h = quit->height();
        auto pixel = [&](QPoint at) {
            return image.pixel(qRound(at.x() * scale), qRound(at.y() * scale)) | 0xFF000000u;
        };
        ASSERT_GT(w, 8);
        ASSERT_GT(h, 8);
        const QRgb frame = quit->palette().color(QPalette::WindowText).rgb();
        const QRgb face = quit->palette().color(QPalette::Button).rgb();
        // Each side's middle: the frame on the edge, the plain face just
        // inside it, no lighter or darker edge.
        struct Probe
        {
            QPoint edge, inside;
        };
        const Probe probes[] = {{{0, h / 2}, {1, h / 2}},
                                {{w - 1, h / 2}, {w - 2, h / 2}},
                                {{w / 4, 0}, {w / 4, 1}},
                                {{w / 4, h - 1}, {w / 4, h - 2}}};
        for (const Probe& probe : probes) {
            SCOPED_TRACE(std::to_string(probe.edge.x()) + "," + std::to_string(probe.edge.y()));
            EXPECT_EQ(frame, pixel(probe.edge));
            EXPECT_EQ(face, pixel(probe.inside));
        }
    });
}

TEST_F(WindowLookTest, TheProgressWindowTakesNoInputYetDrawsItsChildrenUndimmed)
{
    ProgressSink(5);
    QWidget* window = nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate->isVisible() && candidate->findChild<QProgressBar*>())
            window = candidate;
    }
    ASSERT_NE(nullptr, window);
    auto* label = window->findChild<QLabel*>();
    auto* bar = window->findChild<QProgressBar*>();
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(label->isEnabled());
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_FALSE(CWnd::FromHandle(WindowOfWidget(window))->IsWindowEnabled());
    // A click and a key reach nothing in it, and the window manager's
    // close request does not close it.
    bool clicked = false;
    struct Watch : QObject
    {
        bool* seen;
        explicit Watch(bool* s) : seen(s) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
                *seen = true;
            return false;
        }
    } watch(&clicked);
    bar->installEventFilter(&watch);
    QTest::mouseClick(bar, Qt::LeftButton);
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_FALSE(clicked);
    bar->removeEventFilter(&watch);
    window->close();
    EXPECT_TRUE(ProgressWindowOpen());
    EXPECT_TRUE(window->isVisible());
    ProgressSink(100);
    EXPECT_FALSE(ProgressWindowOpen());
}

// What the window system is told about a window: a dialog to its owner, or
// a window of its own.
struct Kind
{
    Qt::WindowType type;
    const QWindow* transientParent;
    bool operator==(const Kind&) const = default;
};

Kind KindOf(QWidget* frame)
{
    frame->winId();
    return {frame->windowType(), frame->windowHandle()->transientParent()};
}

TEST_F(WindowLookTest, EveryDialogIsTransientForItsOwner)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    // The owner of windows made without one, as in the program.
    AfxGetApp()->m_pMainWnd = &dialog;
    std::vector<Kind> kinds;
    Kind mainKind{};
    const Kind expectedMain{Qt::Window, nullptr};
    RunModal(dialog, [&] {
        QWidget* frame = WidgetOf(&dialog);
        mainKind = KindOf(frame);
        const Kind owned{Qt::Dialog, frame->windowHandle()};
        // The progress window, the About sheet and the system menu's About
        // box.
        ProgressSink(5);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != frame && window->findChild<QProgressBar*>())
                kinds.push_back(KindOf(window));
        }
        ProgressSink(100);
        const auto other = [frame] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window != frame && WindowOfWidget(window))
                    return window;
            }
            return static_cast<QWidget*>(nullptr);
        };
        for (UINT command : {static_cast<UINT>(ID_APP_ABOUT_SHEET), static_cast<UINT>(IDM_ABOUTBOX)}) {
            SCOPED_TRACE(command);
            QObject waiting;
            WhenReady(
                &waiting, "the About window to show", [&] { return other() != nullptr; },
                [&] {
                    kinds.push_back(KindOf(other()));
                    QTest::keyClick(other(), Qt::Key_Escape);
                });
            if (command == IDM_ABOUTBOX)
                dialog.SendMessage(WM_SYSCOMMAND, command);
            else
                dialog.SendMessage(WM_COMMAND, command);
        }
        EXPECT_EQ(3u, kinds.size());
        for (const Kind& kind : kinds) {
            EXPECT_EQ(owned.type, kind.type);
            EXPECT_EQ(owned.transientParent, kind.transientParent);
        }
    });
    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_TRUE(mainKind == expectedMain);
}

TEST_F(WindowLookTest, AWindowWithoutACaptionShowsTheProgramsNameInItsTitleBar)
{
    // X11 window managers show the program's name for an empty title;
    // Wayland compositors and Qt's own decorations show nothing.
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    QString mainTitle;
    QString aboutTitle;
    CString caption;
    RunModal(dialog, [&] {
        QWidget* frame = WidgetOf(&dialog);
        frame->winId();
        mainTitle = frame->windowHandle()->title();
        dialog.GetWindowText(caption);
        QObject waiting;
        WhenReady(
            &waiting, "the About box to show",
            [] { return !VisibleWindowsTitled(QStringLiteral("About vordana")).empty(); },
            [&] {
                QWidget* about = VisibleWindowsTitled(QStringLiteral("About vordana")).front();
                aboutTitle = about->windowHandle()->title();
                QTest::keyClick(about, Qt::Key_Escape);
            });
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
    });
    EXPECT_EQ(QStringLiteral("vordana"), mainTitle);
    EXPECT_EQ(QStringLiteral("About vordana"), aboutTitle);
    // The window's own text stays empty.
    EXPECT_EQ("", caption.Str());
}

TEST(WindowManagerHints, ButtonsFollowTheStyle)
{
    // Motif: functions resize 2, move 4, minimise 8, maximise 16, close 32;
    // decorations border 2, resize handle 4, title 8, menu 16, minimise 32,
    // maximise 64.
    struct Case
    {
        const char* name;
        DWORD style;
        unsigned long functions, decorations;
    };
    const Case cases[] = {
        {"progress window: caption only", WS_VISIBLE | WS_DISABLED | WS_CAPTION, 4, 2 | 8},
        {"main window", WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
         2 | 4 | 8 | 16 | 32, 2 | 4 | 8 | 16 | 32 | 64},
        {"modal box", WS_CAPTION | WS_SYSMENU, 4 | 32, 2 | 8 | 16},
        {"buttons without a system menu", WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 4, 2 | 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MotifHints hints = MotifHintsFor(c.style);
        EXPECT_EQ(3u, hints.flags);
        EXPECT_EQ(c.functions, hints.functions);
        EXPECT_EQ(c.decorations, hints.decorations);
    }
}

// The test dialog's list box.
class ListOf : public ControlOf<CListBox>
{
public:
    explicit ListOf(CDialog& dialog) : ControlOf<CListBox>(dialog.GetDlgItem(IDC_LIST)) {}
};

TEST(TypeToFind, ComparesTheShownTextWithFullCaseFolding)
{
    struct Case
    {
        const char* typed;
        std::vector<std::string> items;
        int expected;
    };
    const std::vector<std::string> utf8 = {"cafard", "caf\xc3\xa9", "Stra\xc3\x9f" "e", "\xc3\x9c" "bung", "zebra"};
    // The same words in Windows-1252, as a list decoded from it shows them.
    const std::vector<std::string> latin = {"cafard", "caf\xe9", "Stra\xdf" "e", "\xdc" "bung", "zebra"};
    const Case cases[] =
        {
            {"\xc3\xbc"
             "bung",
             utf8, 3},                // übung finds Übung
            {"caf\xc3\xa9", utf8, 1}, // café does not stop at cafard
            {"CAF\xc3\x89", utf8, 1}, // CAFÉ
            {"strasse", utf8, 2},     // ß folds to ss
            {"caf", utf8, 0},
            {"\xc3\xbc"
             "bung",
             latin, 3}, // the same in a Windows-1252 list
            {"caf\xc3\xa9", latin, 1},
            {"STRASSE", latin, 2},
            {"x", utf8, -1},
            {"ZEB", utf8, 4},                                  // plain ASCII items, any case
            {"\xc3\xa9", {"e", "ea", "\xc3\xa9t\xc3\xa9"}, 2}, // é is not e
            {"\xe2\x84\xaa"
             "ilo",
             {"gram", "Kilo"},
             1}, // the Kelvin sign folds to k
            // An item equal to what was typed wins over an earlier one that only
            // begins with it; in the list's order capitals come first.
            {"gro\xc3\x9f", {"Grossist", "gro\xc3\x9f"}, 1},     // groß, not Grossist
            {"gross", {"Grossist", "gro\xc3\x9f", "grosso"}, 1}, // ß folds to ss
            {"\xd0\xb4\xd0\xbe\xd0\xbc",                         // дом
             {"\xd0\x94\xd0\xbe\xd0\xbc\xd0\xb8\xd0\xbd\xd0\xb8\xd0\xba\xd0\xb0\xd0\xbd\xd1\x81\xd0\xba\xd0\xb0\xd1"
              "\x8f", // Доминиканская
              "\xd0\xb4\xd0\xbe\xd0\xbc"},
             1},
            {"\xcf\x80\xce\xb1\xcf\x81\xce\xac", // παρά, not Παράδεισος
             {"\xce\xa0\xce\xb1\xcf\x81\xce\xac\xce\xb4\xce\xb5\xce\xb9\xcf\x83\xce\xbf\xcf\x82",
              "\xcf\x80\xce\xb1\xcf\x81\xce\xac"},
             1},
            {"DOG", {"dogma", "Dog", "dog"}, 1},     // the first equal one
            {"gro", {"Grossist", "gro\xc3\x9f"}, 0}, // none equal: the first that begins so
            // An e with a combining acute accent after it is an é.
            {"\xc3\xa9t\xc3\xa9", {"ete", "e\xcc\x81te\xcc\x81"}, 1},
            {"et", {"e\xcc\x81t\xc3\xa9", "etc"}, 1},
        };
    // The same whether the list keeps its items or its owner gives them.
    for (const bool ownerRows : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (ownerRows ? ", the owner's rows" : ", the list's own items"));
            OwnerRowsDialog dialog(c.items);
            if (ownerRows) {
                ASSERT_TRUE(dialog.Open());
            } else {
                ASSERT_TRUE(dialog.Create(IDD_KEYS));
                dialog.ShowWindow(SW_SHOW);
            }
            ListOf listObject(dialog);
            CListBox* list = &listObject;
            for (const std::string& item : c.items)
                list->InsertString(-1, item.c_str());
            ASSERT_EQ(static_cast<int>(c.items.size()), list->GetCount());
            auto* view = qobject_cast<QListView*>(WidgetOf(list));
            view->keyboardSearch(QString::fromUtf8(c.typed));
            EXPECT_EQ(c.expected < 0 ? LB_ERR : c.expected, list->GetCurSel());
            EXPECT_EQ(ownerRows, !dialog.requests.empty());
            dialog.DestroyWindow();
        }
    }
}

TEST(ListBox, ARefilledListShowsItsFirstItems)
{
    CDialog dialog(IDD_KEYS);
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    dialog.ShowWindow(SW_SHOW);
    ListOf listObject(dialog);
    CListBox* list = &listObject;
    auto* view = qobject_cast<QListView*>(WidgetOf(list));
    for (int i = 0; i < 1000; ++i)
        list->InsertString(-1, ("a" + std::to_string(i)).c_str());
    list->SetCurSel(900);
    QApplication::processEvents();
    ASSERT_GT(view->verticalScrollBar()->value(), 0);
    // Refilled the way the word list is: redraw off, emptied, filled.
    list->SendMessage(WM_SETREDRAW, FALSE);
    list->ResetContent();
    for (int i = 0; i < 1000; ++i)
        list->InsertString(-1, ("b" + std::to_string(i)).c_str());
    list->SendMessage(WM_SETREDRAW, TRUE);
    QApplication::processEvents();
    EXPECT_EQ(0, view->verticalScrollBar()->value());
    EXPECT_EQ(0, view->indexAt(QPoint(2, 2)).row());
    dialog.DestroyWindow();
}

TEST_F(WindowLookTest, TheMainWindowOpensAtItsTemplateWithTheFocusOnQuit)
{
    MessageBoxRecorder boxes(IDNO);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QWidget* frame = WidgetOf(&dialog);
        QApplication::setActiveWindow(frame);
        // No layout has run: the Quit button is where the template puts it.
        const DialogBaseUnits units = BaseUnitsOf(frame->font());
        EXPECT_EQ(DialogUnitsToPixels(20, 155, 39, 14, units), WidgetOf(dialog.GetDlgItem(IDCANCEL))->geometry());
        EXPECT_EQ(DialogUnitsToPixels(7, 34, 76, 117, units), WidgetOf(dialog.GetDlgItem(IDC_WORDS))->geometry());
        EXPECT_EQ(DialogUnitsToPixels(0, 0, 256, 198, units).size(), frame->size());
        EXPECT_EQ(WidgetOf(dialog.GetDlgItem(IDCANCEL)), QApplication::focusWidget());
        // Enter on it asks the quit question (after the message about the
        // missing configuration).
        const std::size_t before = boxes.boxes.size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(before + 1, boxes.boxes.size());
        EXPECT_EQ("Do you really want to quit?", boxes.boxes.back().text);
        EXPECT_EQ((std::vector<int>{IDC_WORDS, IDC_TRANSLATION, IDCANCEL}), TabWalk(3));
    });
}

} // namespace
