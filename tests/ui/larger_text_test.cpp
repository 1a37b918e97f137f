// The main window at the scales and font sizes a desktop offers: ctest runs
// these at QT_SCALE_FACTOR 1, 1.5 and 2 and at QT_FONT_DPI=144 (see
// CMakeLists.txt). Whatever the scale, the captions show whole, the
// translation box stays inside the window and wraps its long lines, each
// line takes the direction of its own script, and a word found in the list
// comes with its neighbours in view. With VORDANA_SCREENSHOT_DIR set, the
// window is saved there as a picture at each size.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <cstdlib>
#include <string>

namespace {

const char kLongLine[] = "a very long translation that goes on and on with many words, far wider than any "
                         "translation box on a screen of ordinary size could show on one line";

class LargerTextTest : public testing::Test
{
protected:
    LargerTextTest()
    {
        std::string words;
        for (char first = 'a'; first <= 'z'; ++first)
            for (char second = 'a'; second <= 'z'; second += 5)
                words += std::string(1, first) + second + "word : x\n";
        folder.Write("de-ro.txt", words + "dog : c\xc3\xa2ine | " + kLongLine +
                                      " | \xd8\xa8\xd9\x8a\xd8\xaa | \xd7\x91\xd7\x99\xd7\xaa\n");
        folder.Write("ro-de.txt", "c\xc3\xa2ine : Hund\n");
        folder.Write("dict.cfg",
                     "lang1to2 = de-ro.txt\nlang2to1 = ro-de.txt\nlang1 = German\nlang2 = Rom\xc3\xa2n\xc4\x83\n");
    }

    WorkingFolder folder;
    MessageBoxRecorder boxes{IDNO};
};

// The part of a radio button its caption is drawn in, and the caption's
// width in the button's font.
int CaptionRoom(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
}

int CaptionWidth(QWidget* widget, const QString& text)
{
    return QFontMetrics(widget->font()).horizontalAdvance(text);
}

std::string ScaleName()
{
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    const char* dpi = std::getenv("QT_FONT_DPI");
    if (dpi && *dpi)
        return std::string("dpi-") + dpi;
    return std::string("scale-") + (scale && *scale ? scale : "1");
}

void SaveScreenshot(QWidget* frame, const std::string& what)
{
    const char* folder = std::getenv("VORDANA_SCREENSHOT_DIR");
    if (!folder || !*folder)
        return;
    frame->grab().save(QString::fromStdString(std::string(folder) + "/" + ScaleName() + "-" + what + ".png"));
}

TEST_F(LargerTextTest, CaptionsShowWholeAndTheControlsStayInsideTheWindow)
{
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QWidget* frame = WidgetOf(&dialog);
        // From the smallest window on a screen of 1280 by 1024 (in the
        // window's coordinates, which a scale makes larger on the screen),
        // whatever the small screen of the test platform allows.
        for (const QSize size : {QSize(512, 410), QSize(800, 600), QSize(1100, 800)}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
            frame->resize(size);
            QApplication::processEvents();
            for (int id : {IDC_LANGUAGE1, IDC_LANGUAGE2}) {
                auto* radio = qobject_cast<QRadioButton*>(WidgetOf(dialog.GetDlgItem(id)));
                SCOPED_TRACE(radio->text().toStdString());
                EXPECT_LE(CaptionWidth(radio, radio->text()), CaptionRoom(radio));
            }
            auto* group = qobject_cast<QGroupBox*>(WidgetOf(dialog.GetDlgItem(IDC_LANGUAGE_GROUP)));
            EXPECT_LE(CaptionWidth(group, group->title()), group->width());
            auto* quit = qobject_cast<QPushButton*>(WidgetOf(dialog.GetDlgItem(IDCANCEL)));
            EXPECT_LE(CaptionWidth(quit, quit->text()), quit->width());
            QWidget* client = WidgetOf(dialog.GetDlgItem(IDC_WORDS))->parentWidget();
            for (int id : {IDC_WORDS, IDC_LANGUAGE_GROUP, IDC_TRANSLATION, IDCANCEL})
                EXPECT_TRUE(client->rect().contains(WidgetOf(dialog.GetDlgItem(id))->geometry())) << id;
        }
        frame->resize(800, 600);
        QApplication::processEvents();
        SaveScreenshot(frame, "main-window");
    });
}

TEST_F(LargerTextTest, AWordFoundComesWithItsNeighboursAndItsLinesWrappedEachInItsDirection)
{
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QWidget* frame = WidgetOf(&dialog);
        frame->resize(800, 600);
        QApplication::processEvents();
        CWnd* list = dialog.GetDlgItem(IDC_WORDS);
        ClickRow(list, 0);
        for (Qt::Key key : {Qt::Key_D, Qt::Key_O, Qt::Key_G})
            PressKey(list, key);
        QApplication::processEvents();
        auto* view = qobject_cast<QListView*>(WidgetOf(list));
        const QModelIndex found = view->currentIndex();
        ASSERT_EQ("dog", found.data().toString().toStdString());
        for (int neighbour : {found.row() - 1, found.row() + 1}) {
            const QRect shown = view->visualRect(view->model()->index(neighbour, 0));
            EXPECT_TRUE(view->viewport()->rect().contains(shown))
                << "row " << neighbour << " of the found " << found.row();
        }

        auto* box = qobject_cast<QTextEdit*>(WidgetOf(dialog.GetDlgItem(IDC_TRANSLATION)));
        QApplication::processEvents();
        EXPECT_EQ(0, box->horizontalScrollBar()->maximum());
        QTextDocument* text = box->document();
        ASSERT_GE(text->blockCount(), 4);
        struct Line
        {
            int block;
            Qt::LayoutDirection direction;
        };
        for (const Line& line :
             {Line{0, Qt::LeftToRight}, Line{1, Qt::LeftToRight}, Line{2, Qt::RightToLeft}, Line{3, Qt::RightToLeft}}) {
            SCOPED_TRACE("line " + std::to_string(line.block));
            const QTextBlock block = text->findBlockByNumber(line.block);
            EXPECT_EQ(line.direction, block.textDirection());
            ASSERT_NE(nullptr, block.layout());
            ASSERT_GT(block.layout()->lineCount(), 0);
            const QRectF drawn = block.layout()->lineAt(0).naturalTextRect();
            const qreal width = box->viewport()->width();
            // Left to right lines start at the left, the others end at the
            // right.
            if (line.direction == Qt::LeftToRight)
                EXPECT_LT(drawn.left(), width / 4);
            else
                EXPECT_GT(drawn.right(), width * 3 / 4);
        }
        // The long line takes several lines of the box, none wider than it.
        const QTextBlock longLine = text->findBlockByNumber(1);
        EXPECT_GT(longLine.layout()->lineCount(), 1);
        for (int i = 0; i < longLine.layout()->lineCount(); ++i)
            EXPECT_LE(longLine.layout()->lineAt(i).naturalTextWidth(), box->viewport()->width());
        SaveScreenshot(frame, "found");
    });
}

} // namespace
