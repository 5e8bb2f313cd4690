/*
 * Checks the input widgets, buttons and menu items by typing, clicking and reading back both their
 * values and their drawn pixels. Most tests place a widget on a local page through ScreenToolkit,
 * which gives it the setup the screens use, and the page deletes it at the end of the test. Where
 * the value alone could be right while the widget shows something else, face_of takes a picture
 * that is compared with a second widget in the wanted state.
 */
#include "ui/screen_toolkit.h"

#include "tests/ui/captured_stream.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <stdexcept>

namespace {

// What is typed into the field and what get() must answer for it.
struct TrimCase {
    const char* typed;
    const char* got;
};

class EntryGet : public ::testing::TestWithParam<TrimCase> {};

TEST_P(EntryGet, AnswersTheTextWithoutSurroundingBlanks)
{
    QWidget page;
    Entry* entry = ScreenToolkit::_entry(&page, 10, 10, 120);
    QTest::keyClicks(entry, QString::fromUtf8(GetParam().typed));

    EXPECT_EQ(entry->get(), QString::fromUtf8(GetParam().got));
}

// Only the blanks at both ends go: " Mary Ann " keeps its inner space, and a text of nothing but
// blanks becomes empty.
INSTANTIATE_TEST_SUITE_P(Blanks, EntryGet,
    ::testing::Values(TrimCase{"  word  ", "word"}, TrimCase{"\tword\t", "word"}, TrimCase{"   ", ""},
        TrimCase{" Mary Ann ", "Mary Ann"}));

TEST(Entry, SetReplacesTheWholeTextAndAnEmptyValueEmptiesIt)
{
    QWidget page;
    Entry* entry = ScreenToolkit::_entry(&page, 10, 10, 120);
    QTest::keyClicks(entry, QStringLiteral("typed"));

    entry->set(QStringLiteral("12"));
    EXPECT_EQ(entry->text(), QStringLiteral("12"));
    entry->set(QString());
    EXPECT_EQ(entry->text(), QString());
    entry->setText(QStringLiteral("Acme"));
    // Qt tells a null string from an empty one although they compare equal, so both kinds are
    // tried, each on a field that holds text.
    entry->set(QStringLiteral(""));
    EXPECT_EQ(entry->text(), QString());
}

TEST(Entry, ATextLongerThanTheFieldShowsItsBeginning)
{
    QWidget page;
    Entry* entry = ScreenToolkit::_entry(&page, 10, 10, 60);
    const QString name = QStringLiteral("First Baptist Church of the Holy Trinity");
    entry->set(name);
    // A line edit scrolls to keep its cursor in view, so a cursor at 0 means that the beginning of
    // the name is what shows.
    EXPECT_EQ(entry->cursorPosition(), 0);
    Entry* echo = ScreenToolkit::_echo(&page, 10, 40, 60);
    echo->set_echo(name);
    EXPECT_EQ(echo->cursorPosition(), 0);
    EXPECT_TRUE(echo->isReadOnly());
}

TEST(Entry, EchoFieldKeepsItsTextAgainstSetAndTyping)
{
    QWidget page;
    Entry* echo = ScreenToolkit::_echo(&page, 10, 10, 120);
    echo->set_echo(QStringLiteral("Acme Club"));

    // The setters and the keyboard are separate ways in, and each has to be refused; the text
    // placed by set_echo stays.
    echo->set(QStringLiteral("Other"));
    echo->setText(QString());
    QTest::keyClicks(echo, QStringLiteral("x"));

    EXPECT_EQ(echo->text(), QStringLiteral("Acme Club"));
}

TEST(Entry, MaskedEntryShowsTheMaskForEveryTypedCharacter)
{
    QWidget page;
    Entry* entry = ScreenToolkit::_entry(&page, 10, 10, 120, 21, QLatin1Char('*'));
    page.show();
    QTest::keyClicks(entry, QStringLiteral("s3cr et"));

    // Seven characters, the blank included, give seven stars, while get() still answers the real
    // text.
    EXPECT_EQ(entry->displayText(), QStringLiteral("*******"));
    EXPECT_EQ(entry->get(), QStringLiteral("s3cr et"));
}

// Draws the widget into an image without needing a shown window. Polishing first makes sure that
// the style has been applied. Two faces can be equal only if the widgets have the same size and
// state, so the tests create both with the same width.
QImage face_of(Combobox* combo)
{
    combo->ensurePolished();
    return combo->grab().toImage();
}

TEST(Combobox, ShowsItsFirstValueOrNothingWithoutValues)
{
    QWidget page;
    Combobox* status = ScreenToolkit::_combo(&page, {"Open", "Closed", "Archive"}, 10, 10, 120);
    Combobox* empty = ScreenToolkit::_combo(&page, {}, 10, 40, 120);

    EXPECT_EQ(status->get(), QStringLiteral("Open"));
    EXPECT_EQ(empty->get(), QString());
}

TEST(Combobox, SetShowsATextThatIsNotAmongItsValues)
{
    QWidget page;
    Combobox* status = ScreenToolkit::_combo(&page, {"Open", "Closed", "Archive"}, 10, 10, 120);
    // Has the text as a regular value, so its face is the pattern for how an unlisted text must
    // look.
    Combobox* listing_it = ScreenToolkit::_combo(&page, {"Pending"}, 10, 40, 120);

    status->set(QStringLiteral("Pending"));

    EXPECT_EQ(status->get(), QStringLiteral("Pending"));
    EXPECT_EQ(face_of(status), face_of(listing_it));
}

TEST(Combobox, SetBackToTheListedValueShownBeforeShowsItAgain)
{
    QWidget page;
    Combobox* status = ScreenToolkit::_combo(&page, {"Open", "Closed", "Archive"}, 10, 10, 120);
    Combobox* untouched = ScreenToolkit::_combo(&page, {"Open", "Closed", "Archive"}, 10, 40, 120);

    status->set(QStringLiteral("Pending"));
    // Open was the selected value before Pending was shown, so this must redraw the face even if
    // the selection in the list does not change.
    status->set(QStringLiteral("Open"));

    EXPECT_EQ(status->get(), QStringLiteral("Open"));
    EXPECT_EQ(face_of(status), face_of(untouched));
}

TEST(Combobox, PickingAValueReplacesAnUnlistedShownText)
{
    QWidget page;
    Combobox* status = ScreenToolkit::_combo(&page, {"Open", "Closed", "Archive"}, 10, 10, 120);
    Combobox* showing_closed = ScreenToolkit::_combo(&page, {"Open", "Closed", "Archive"}, 10, 40, 120);
    showing_closed->set(QStringLiteral("Closed"));
    status->set(QStringLiteral("Pending"));

    // The step leads from Open to Closed: the unlisted text did not take a place in the list or
    // move the selection.
    QTest::keyClick(status, Qt::Key_Down);

    EXPECT_EQ(status->get(), QStringLiteral("Closed"));
    EXPECT_EQ(face_of(status), face_of(showing_closed));
}

TEST(Combobox, FocusedValueStaysPlainWhereTheStyleWouldFillItWithTheSelection)
{
    // setStyle does not take ownership, so the style is held here. It is declared before the page
    // and thus destroyed after the widgets that use it.
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windows);
    QWidget page;
    Combobox* status = ScreenToolkit::_combo(&page, {"Open", "Closed"}, 10, 10, 120);
    status->setStyle(windows.get());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    status->setFocus();
    QApplication::processEvents();
    // Without the focus the style would have no reason to fill the value, and the pixel count
    // would prove nothing.
    ASSERT_TRUE(status->hasFocus());

    const QImage face = face_of(status);
    const QRgb selection = status->palette().color(QPalette::Highlight).rgb();
    int selected_pixels = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            selected_pixels += face.pixel(x, y) == selection;
    EXPECT_EQ(selected_pixels, 0);
}

// The text put into the box and the text it must answer when read.
struct PlainTextCase {
    const char* held;
    const char* answered;
};

class PlainTextRead : public ::testing::TestWithParam<PlainTextCase> {};

TEST_P(PlainTextRead, AnswersTheTextWithoutItsFinalLineEnds)
{
    PlainText box(nullptr);
    box.setPlainText(QString::fromUtf8(GetParam().held));

    EXPECT_EQ(box.toPlainText(), QString::fromUtf8(GetParam().answered));
}

// Line ends are dropped only at the very end, however many there are: "one\n\ntwo\n" keeps its
// empty line in the middle. Spaces at either end stay, unlike in Entry::get().
INSTANTIATE_TEST_SUITE_P(LineEnds, PlainTextRead,
    ::testing::Values(PlainTextCase{"line\n\n", "line"}, PlainTextCase{"one\n\ntwo\n", "one\n\ntwo"},
        PlainTextCase{"  indented  ", "  indented  "}, PlainTextCase{"\n", ""}));

TEST(PlainText, SetPlainTextWithAnEmptyValueEmptiesIt)
{
    PlainText box(nullptr);
    box.setPlainText(QStringLiteral("handout"));
    box.setPlainText(QString());

    EXPECT_EQ(box.toPlainText(), QString());
}

TEST(Button, MouseClickEmitsClickedOnce)
{
    QWidget page;
    Button* add = ScreenToolkit::_btn(&page, QStringLiteral("Add"), 10, 10, 110, 32);
    int presses = 0;
    add->clicked().connect([&presses] { ++presses; });
    page.show();

    QTest::mouseClick(add, Qt::LeftButton);

    EXPECT_EQ(presses, 1);
}

// Under every Qt style a button is its flat theme colour inside a raised border of 2
// pixels: lighter at the top and left, darker at the bottom and right.
TEST(Button, DrawsItsFlatColourWithARaisedBorderUnderEveryStyle)
{
    for (const QString& style_name : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(style_name));
        ASSERT_TRUE(style) << style_name.toStdString();
        for (const char* colour : {BTN_GREEN, BTN_YELLOW}) {
            QWidget page;
            page.setStyle(style.get());
            Button* button = ScreenToolkit::_btn(&page, QStringLiteral("Delete"), 0, 0, 110, 32, QString::fromLatin1(colour));
            // A style set on a page is not passed on to its children, so the button needs it set
            // as well.
            button->setStyle(style.get());
            const QImage shot = button->grab().toImage();
            const QColor theme(QString::fromLatin1(colour));
            const std::string where = style_name.toStdString() + " " + colour;
            // These points lie inside the border and away from the caption in the middle, so they
            // must have the plain theme colour.
            for (const QPoint inside : {QPoint(4, 4), QPoint(105, 27), QPoint(8, 16), QPoint(55, 4)})
                EXPECT_EQ(shot.pixelColor(inside), theme) << where;
            // The button covers x from 0 to 109 and y from 0 to 31. Here the top left corner and
            // the inner pixel of the left and top edges are read, which shows that the border is
            // two pixels thick.
            for (const QPoint light : {QPoint(0, 0), QPoint(1, 16), QPoint(55, 1)})
                EXPECT_GT(shot.pixelColor(light).lightness(), theme.lightness()) << where;
            // The same on the other side: the right edge takes x 108 and 109, the bottom edge y 30
            // and 31.
            for (const QPoint dark : {QPoint(109, 31), QPoint(108, 16), QPoint(55, 30)})
                EXPECT_LT(shot.pixelColor(dark).lightness(), theme.lightness()) << where;
        }
    }
}

TEST(MenuAction, FailingOperationIsReportedOnTheErrorStreamAndTheItemStaysUsable)
{
    QMenu cascade;
    // Declared after its parent menu and so destroyed first, which takes it off the menu's list of
    // children; in the other order the menu would try to delete an object on the stack.
    MenuAction item(QStringLiteral("Sponsor"), &cascade);
    int runs = 0;
    item.triggered().connect([&runs] {
        if (++runs == 1)
            throw std::runtime_error("sponsor.json is damaged");
    });

    CapturedStream err(std::cerr);
    // TriggeredSignal lets the exception through, so it is the menu item that has to stop it
    // before it reaches Qt. The second trigger shows that the connection survived the failure.
    EXPECT_NO_THROW(item.trigger());
    EXPECT_NO_THROW(item.trigger());

    EXPECT_EQ(runs, 2);
    EXPECT_NE(err.text().find("sponsor.json is damaged"), std::string::npos) << err.text();
}

}
