/*
 * Checks how keys and the mouse move the focus and press buttons on a screen made with
 * ScreenToolkit. SetUp builds two stacked pages, shows the window and puts the focus in the first
 * entry, so each test starts from the same place. The tests then send real key and mouse events
 * and compare the focused widget, or the counters that the connected signals raise, with what is
 * expected.
 */
#include "ui/screen_toolkit.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A shown window with a page stack of two screens built the way the screen builders build
// theirs; the first screen is shown.
class FocusOrder : public ::testing::Test {
protected:
    // The order of the calls matters: Tab is expected to follow the order in which the widgets are
    // created, so moving a line here changes the expected lists in the tests.
    void SetUp() override
    {
        window.resize(700, 500);
        stack = new QStackedWidget(&window);
        stack->setGeometry(0, 0, 700, 500);
        auto* shown = new QWidget;
        auto* hidden = new QWidget;
        // The pages are created without a parent; the stack takes ownership of them here and shows
        // the first one added.
        stack->addWidget(shown);
        stack->addWidget(hidden);

        ScreenToolkit::_title(shown, QStringLiteral("Sponsor Maintenance"), 10, 5, 300, 30);
        ScreenToolkit::_blue(shown, QStringLiteral("Enter Sponsor ID"), 10, 40, 300, 22);
        sponsor_id = ScreenToolkit::_entry(shown, 10, 70, 120);
        ScreenToolkit::_lbl(shown, QStringLiteral("Sponsor Name"), 140, 70, 120, 21);
        sponsor_name = ScreenToolkit::_echo(shown, 270, 70, 200);
        season_id = ScreenToolkit::_entry(shown, 10, 100, 120);
        status = ScreenToolkit::_combo(shown, {"Open", "Closed", "Archive"}, 10, 130, 120);
        ScreenToolkit::_hline(shown, 10, 160, 600);
        ScreenToolkit::_inst(shown, QStringLiteral("Sponsors\nType an ID."), 400, 100, 250, 150);
        notes = new PlainText(shown);
        notes->setGeometry(10, 170, 300, 80);
        // This box is constructed directly and not by a toolkit function, so its input setup is
        // called by hand.
        ScreenToolkit::setup_input_widget(notes);
        add = ScreenToolkit::_btn(shown, QStringLiteral("Add"), 10, 300, 110, 32);
        find = ScreenToolkit::_btn(shown, QStringLiteral("Find"), 150, 300, 110, 32);

        other_entry = ScreenToolkit::_entry(hidden, 10, 70, 120);
        other_button = ScreenToolkit::_btn(hidden, QStringLiteral("Update"), 10, 300, 110, 32);

        // Buttons of both pages raise the same counter, so a press that reached the hidden page
        // would be noticed too.
        for (Button* button : {add, find, other_button})
            button->clicked().connect([this] { ++presses; });
        QObject::connect(sponsor_id, &Entry::focusLeft, [this] { ++sponsor_id_left; });

        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Without an active window QApplication::focusWidget() is null, and the key presses in the
        // tests would have no target.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        sponsor_id->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), sponsor_id);
    }

    // The widgets that hold the focus after each of the given number of key presses.
    std::vector<QWidget*> focus_after_keys(int presses, Qt::KeyboardModifiers modifiers)
    {
        std::vector<QWidget*> visited;
        for (int i = 0; i < presses; ++i) {
            // The key goes to whichever widget holds the focus now, so each press continues from
            // where the last one ended. The caller must make sure that some widget has the focus
            // at the start.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            visited.push_back(QApplication::focusWidget());
        }
        return visited;
    }

    // Owns the whole widget tree; the pointers below are plain references into it and must not be
    // deleted.
    QWidget window;
    QStackedWidget* stack = nullptr;
    Entry* sponsor_id = nullptr;
    Entry* sponsor_name = nullptr;
    Entry* season_id = nullptr;
    Combobox* status = nullptr;
    PlainText* notes = nullptr;
    Button* add = nullptr;
    Button* find = nullptr;
    Entry* other_entry = nullptr;
    Button* other_button = nullptr;
    int presses = 0;
    int sponsor_id_left = 0;
};

TEST_F(FocusOrder, TabFollowsCreationOrderAndWrapsSkippingEchoFieldsAndLabels)
{
    // Six widgets take the focus, so the sixth press returns to sponsor_id and the seventh shows
    // that the round goes on. The echo field sponsor_name was created between the two entries and
    // is passed over.
    const std::vector<QWidget*> expected = {season_id, status, notes, add, find, sponsor_id, season_id};

    EXPECT_EQ(focus_after_keys(7, Qt::NoModifier), expected);
    EXPECT_EQ(notes->toPlainText(), QString()) << "Tab went into the text box";
}

TEST_F(FocusOrder, ShiftTabGoesBackAndWraps)
{
    // The focus starts on the first widget, so the very first step back already has to wrap to the
    // last button.
    const std::vector<QWidget*> expected = {find, add, notes, status, season_id, sponsor_id, find};

    EXPECT_EQ(focus_after_keys(7, Qt::ShiftModifier), expected);
}

TEST_F(FocusOrder, TabStaysOnTheShownScreen)
{
    stack->setCurrentIndex(1);
    // The focus is set by hand because the starting point must be on the second page; three
    // presses are then enough to go round its two widgets and one step further.
    other_entry->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();

    const std::vector<QWidget*> expected = {other_button, other_entry, other_button};
    EXPECT_EQ(focus_after_keys(3, Qt::NoModifier), expected);
}

TEST_F(FocusOrder, EnterPressesNoButton)
{
    QTest::keyClick(sponsor_id, Qt::Key_Return);
    QTest::keyClick(sponsor_id, Qt::Key_Enter);
    // Return and the keypad's Enter are tried again with the button itself focused, where a press
    // would be most likely.
    add->setFocus(Qt::TabFocusReason);
    QTest::keyClick(add, Qt::Key_Return);
    QTest::keyClick(add, Qt::Key_Enter);

    EXPECT_EQ(presses, 0);
}

TEST_F(FocusOrder, SpacePressesTheFocusedButton)
{
    // Four steps lead over season_id, status and notes to add; the assertion stops the test if the
    // order has changed.
    focus_after_keys(4, Qt::NoModifier);
    ASSERT_EQ(QApplication::focusWidget(), add);

    QTest::keyClick(add, Qt::Key_Space);

    EXPECT_EQ(presses, 1);
}

TEST_F(FocusOrder, MouseClickOnAButtonLeavesTheFocusInTheEntry)
{
    QTest::keyClicks(sponsor_id, QStringLiteral("S001"));

    QTest::mouseClick(find, Qt::LeftButton);

    EXPECT_EQ(presses, 1);
    EXPECT_EQ(QApplication::focusWidget(), sponsor_id);
    // The click must not even pass the focus away and back, since that would raise this counter
    // while the final focus looked right.
    EXPECT_EQ(sponsor_id_left, 0);
}

}
