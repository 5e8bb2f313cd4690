/*
 * Checks the instruction box both as a text document and as a widget on the screen. One test reads
 * blocks and fragments straight from the document of a box that is not shown; the others use
 * show_with to place a box in an active window beside a focused entry, as wrapping, focus and
 * scrolling depend on real geometry. The box has its own scroll bar next to the one inside the
 * text area, and several tests compare the two to see that they move together.
 */
#include "ui/instruction_box.h"

#include "ui/screen_toolkit.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A stretch of text in one format. Qt joins neighbouring characters of equal format into one
// fragment, so a change of weight starts a new piece.
struct ShownPiece {
    std::string text;
    bool bold;
    int points;
    // Comparing whole vectors of pieces in one expectation needs this operator.
    bool operator==(const ShownPiece&) const = default;
};

// GoogleTest finds this function by its name and argument type, so it has to stay in the namespace
// of ShownPiece. Without it a failed comparison would print raw bytes.
void PrintTo(const ShownPiece& piece, std::ostream* out)
{
    *out << '"' << piece.text << '"' << (piece.bold ? " bold " : " plain ") << piece.points << "pt";
}

std::vector<ShownPiece> pieces_of(const QTextBlock& block)
{
    std::vector<ShownPiece> pieces;
    // The iterator of a block walks its fragments and has its own atEnd(), so a range loop does
    // not fit. An empty block gives no pieces.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QFont font = fragment.charFormat().font();
        pieces.push_back({fragment.text().toStdString(), font.bold(), font.pointSize()});
    }
    return pieces;
}

InstructionBox* box_of(QFrame* frame)
{
    auto* box = qobject_cast<InstructionBox*>(frame);
    // An assertion that ends the function is possible only where nothing is returned, so this one
    // records the failure and lets the null pointer go back to the caller.
    EXPECT_NE(box, nullptr);
    return box;
}

// A shown window holding an entry with the focus and an instruction box.
class ShownInstructionBox : public ::testing::Test {
protected:
    // Call this once at the start of a test, before entry or box is used. The focus goes to the
    // entry last, so that a later change of focus can only come from what the test does.
    void show_with(const QString& text, int width, int height)
    {
        window.resize(600, 400);
        entry = ScreenToolkit::_entry(&window, 10, 10, 150);
        box = box_of(ScreenToolkit::_inst(&window, text, 20, 50, width, height));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        entry->setFocus();
        QApplication::processEvents();
    }

    QWidget window;
    Entry* entry = nullptr;
    InstructionBox* box = nullptr;
};

// Makes 82 lines, the title, 80 numbered ones and the last, far more than a box 120 pixels high
// can show.
QString long_text()
{
    QString text = QStringLiteral("Season Maintenance\n");
    for (int line = 1; line <= 80; ++line)
        text += QStringLiteral("Line %1 of the season instructions\n").arg(line);
    return text + QStringLiteral("The last line");
}

TEST(InstructionBox, RendersTitleMarginsAndBoldRuns)
{
    InstructionBox box(QStringLiteral("\n   Sponsors\n     Step: [b]Add[/b] then [b]Find[/b]\n  * a bullet\nplain [b]Note[/b]"),
        nullptr);
    const QTextDocument* document = box.text_area()->document();

    // Four line ends give five blocks, the empty one before the title included. The count is
    // asserted first because the loop below looks up each block by its number.
    ASSERT_EQ(document->blockCount(), 5);
    struct ShownBlock {
        int margin;
        std::vector<ShownPiece> pieces;
    };
    // The first line with text is the title, bold and without its three leading spaces. Five
    // spaces give a margin of 30 and the bullet one of 20; the spaces themselves are gone from the
    // text.
    const ShownBlock expected[] = {
        {0, {}},
        {0, {{"Sponsors", true, 10}}},
        {30, {{"Step: ", false, 10}, {"Add", true, 10}, {" then ", false, 10}, {"Find", true, 10}}},
        {20, {{"* a bullet", false, 10}}},
        {0, {{"plain ", false, 10}, {"Note", true, 10}}},
    };
    for (int i = 0; i < 5; ++i) {
        const QTextBlock block = document->findBlockByNumber(i);
        SCOPED_TRACE("block " + std::to_string(i));
        EXPECT_EQ(block.blockFormat().leftMargin(), expected[i].margin);
        EXPECT_EQ(pieces_of(block), expected[i].pieces);
    }
}

TEST_F(ShownInstructionBox, MarginHoldsForEveryWrappedLine)
{
    show_with(QStringLiteral("T\n     a double indented line long enough to wrap several times in a narrow box\n"
                             "a plain line long enough to wrap several times in the same narrow box"),
        180, 300);
    const QTextDocument* document = box->text_area()->document();
    const QTextLayout* indented = document->findBlockByNumber(1).layout();
    const QTextLayout* plain = document->findBlockByNumber(2).layout();
    // With fewer lines the loop would check little or nothing of the wrapping.
    ASSERT_GT(indented->lineCount(), 2);
    ASSERT_GT(plain->lineCount(), 2);

    // The plain paragraph serves as the zero point, so the check holds whatever margin the
    // document itself has.
    const qreal plain_start = plain->lineAt(0).x();
    for (int line = 0; line < indented->lineCount(); ++line)
        EXPECT_EQ(indented->lineAt(line).x(), plain_start + 30) << "line " << line;
}

TEST_F(ShownInstructionBox, IsReadOnlyAndTakesNoFocus)
{
    const QString text = QStringLiteral("Login\nType your ID.");
    show_with(text, 300, 120);
    QTextEdit* area = box->text_area();
    const QString before = area->toPlainText();

    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(30, 20));
    // The keys are sent straight to the text area although the entry has the focus, so this tests
    // that the area is read-only and not merely that it is out of reach.
    QTest::keyClicks(area, QStringLiteral("typed"));
    QTest::keyClick(area, Qt::Key_Backspace);

    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_EQ(area->toPlainText(), before);
}

TEST_F(ShownInstructionBox, OpensAtItsTitle)
{
    show_with(long_text(), 300, 120);

    EXPECT_EQ(box->scroll_bar()->value(), 0);
    EXPECT_EQ(box->text_area()->verticalScrollBar()->value(), 0);
}

TEST_F(ShownInstructionBox, LongTextScrollsToItsEndAndTheBoxKeepsItsSize)
{
    show_with(long_text(), 300, 120);
    QScrollBar* bar = box->scroll_bar();
    QTextEdit* area = box->text_area();
    QScrollBar* inner = area->verticalScrollBar();

    EXPECT_EQ(box->geometry(), QRect(20, 50, 300, 120));
    EXPECT_EQ(bar->height(), 120);
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->maximum(), inner->maximum());
    // An equal page step keeps a click beside the slider worth one visible page, and gives the
    // slider the right length.
    EXPECT_EQ(bar->pageStep(), area->viewport()->height());
    EXPECT_TRUE(bar->isEnabled());

    bar->setValue(bar->maximum());
    QApplication::processEvents();

    EXPECT_EQ(inner->value(), inner->maximum());
    QTextCursor end(area->document());
    end.movePosition(QTextCursor::End);
    // cursorRect answers in viewport coordinates, so lying inside the viewport's rectangle means
    // that the end of the text is visible.
    EXPECT_TRUE(area->viewport()->rect().contains(area->cursorRect(end))) << "the last line is not in view";
    EXPECT_EQ(box->geometry(), QRect(20, 50, 300, 120));
}

TEST_F(ShownInstructionBox, TextThatFitsLeavesTheScrollBarIdle)
{
    show_with(QStringLiteral("Title\nOne short line."), 300, 120);

    EXPECT_EQ(box->scroll_bar()->maximum(), 0);
    EXPECT_FALSE(box->scroll_bar()->isEnabled());
}

TEST_F(ShownInstructionBox, WheelOverTheTextMovesTheBoxScrollBar)
{
    show_with(long_text(), 300, 120);
    QWidget* viewport = box->text_area()->viewport();
    const QPoint inside(40, 40);

    // An angle of -120 is one notch of a common mouse wheel, turned so that the text moves on
    // towards its end.
    QWheelEvent wheel(inside, viewport->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);

    EXPECT_GT(box->scroll_bar()->value(), 0);
    EXPECT_EQ(box->scroll_bar()->value(), box->text_area()->verticalScrollBar()->value());
}

TEST_F(ShownInstructionBox, ArrowOfTheBoxScrollBarMovesTheTextByAboutALine)
{
    show_with(long_text(), 300, 120);
    QScrollBar* inner = box->text_area()->verticalScrollBar();

    // Does what a click on the lower arrow does, without having to know where the style draws it.
    box->scroll_bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);

    // The limits leave room for rounding and for the font: a spacing of 15 pixels would allow a
    // step from 7 to 30.
    const int line_height = QFontMetrics(FONT_INST).lineSpacing();
    EXPECT_GE(inner->value(), line_height / 2);
    EXPECT_LE(inner->value(), 2 * line_height);
}

}
