/*
 * Drives a real main window with simulated keys and checks the helpers that screens share for
 * their fields: the text limit, read-only entries, focus after a failed check, copying and inline
 * errors. The fixture builds a new window for each test, over temporary folders, a fixed date and
 * a seeded random source. Widgets that need focus sit on the login screen, because it is the one
 * shown; others are looked up on their own screens and read without being shown.
 */
#include "app/MainApp.h"
#include "app/recording_seams.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

QColor text_colour(QWidget* widget)
{
    // Qt may apply a style sheet to a widget only when it is polished, which normally happens on
    // first showing. Labels on hidden screens would otherwise report a colour that is not theirs
    // yet.
    widget->ensurePolished();
    return widget->palette().color(widget->foregroundRole());
}

// Goes through UTF-16, so the folder name does not depend on the narrow encoding of the system.
std::filesystem::path path_of(const QTemporaryDir& folder) { return folder.path().toStdU16String(); }

// The main window as the program shows it at start, the login screen in front.
class FieldServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program_dir.isValid() && documents_dir.isValid());
        MainAppServices services{dialogs, shell, clock, random, path_of(program_dir), path_of(documents_dir),
            PasswordHasher::Cost::Minimum, [] {}};
        app = std::make_unique<MainApp>(std::move(services));
        app->show();
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
        // Focus and selection checks need an active window: without one,
        // QApplication::focusWidget() gives null.
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
        QApplication::processEvents();
    }

    // A widget of the given kind added to the shown login screen.
    template <typename Widget, typename... Arguments>
    Widget* on_shown_screen(Arguments... arguments)
    {
        // The page becomes the parent and deletes the widget along with the window, so tests must
        // not delete it.
        auto* widget = new Widget(arguments..., app->ui->pages[0]);
        widget->setGeometry(20, 400, 300, 60);
        // A child added to a parent that is already visible stays hidden until it is shown.
        widget->show();
        return widget;
    }

    QTemporaryDir program_dir;
    QTemporaryDir documents_dir;
    RecordingDialogs dialogs;
    RecordingShell shell;
    FixedClock clock{QDate(2026, 3, 15)};
    std::mt19937_64 random{20260315};
    // Declared last and so destroyed first, while the folders, dialogs, shell, clock and random
    // source handed to it still exist.
    std::unique_ptr<MainApp> app;
};

// A handout text box with its counter, limited the way the handout screen limits it.
class LimitedTextBox : public FieldServices {
protected:
    void SetUp() override
    {
        // Has to come first, since it creates the window whose page the box and the counter are
        // placed on.
        FieldServices::SetUp();
        box = on_shown_screen<PlainText>();
        counter = new QLabel(QStringLiteral("0 / 250"), app->ui->pages[0]);
        // The limit is applied when a key is released. Text set by code is neither counted nor cut
        // until some key follows.
        QObject::connect(box, &PlainText::keyReleased, [this] { app->_limit_text(box, counter, 250); });
        box->setFocus();
    }

    // The page owns both widgets; these pointers are valid only while app exists.
    PlainText* box = nullptr;
    QLabel* counter = nullptr;
};

TEST_F(LimitedTextBox, TypingPastTheMaximumCutsBackAndShowsTheCountInRed)
{
    // 260 characters in two halves show which end is cut: 130 a's and 120 b's remain. A cut at the
    // front would leave 120 a's and 130 b's.
    const QString typed = QString(130, QLatin1Char('a')) + QString(130, QLatin1Char('b'));

    QTest::keyClicks(box, typed);

    EXPECT_EQ(box->toPlainText(), typed.left(250));
    // The cursor has to stay at the end, or the Backspace below would not remove the last
    // character.
    EXPECT_EQ(box->textCursor().position(), 250);
    EXPECT_EQ(counter->text(), QStringLiteral("250 / 250"));
    EXPECT_EQ(text_colour(counter), QColor(QStringLiteral("red")));

    QTest::keyClick(box, Qt::Key_Backspace);

    EXPECT_EQ(box->toPlainText(), typed.left(249));
    EXPECT_EQ(counter->text(), QStringLiteral("249 / 250"));
    EXPECT_EQ(text_colour(counter), QColor(QStringLiteral("black")));
}

// Text put into the box, what has to remain of it after the limit is applied, and what the counter
// then shows.
struct CountCase {
    const char* name;
    QString held;
    QString kept;
    const char* counter;
};

// Found by the test framework through the argument's type; a failure then shows the case name and
// not the bytes of the struct.
void PrintTo(const CountCase& count, std::ostream* out) { *out << count.name; }

QString repeated(const QString& piece, int times) { return piece.repeated(times); }

const QString e_acute = QString::fromUtf8("\u00e9");
// Takes two UTF-16 units in a QString, so 250 of them have a size() of 500. A limit based on
// size() would cut far too early.
const QString smile = QString::fromUtf8("\U0001F600");

class LimitedTextCount : public LimitedTextBox, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LimitedTextCount, CountsCharactersNotBytes)
{
    box->setPlainText(GetParam().held);

    // End changes no text, but its release makes the limit run over the text set above.
    QTest::keyClick(box, Qt::Key_End);

    // Calls the base class directly, so the comparison is with the text as the Qt widget itself
    // holds it.
    EXPECT_EQ(box->QPlainTextEdit::toPlainText(), GetParam().kept);
    EXPECT_EQ(counter->text(), QString::fromLatin1(GetParam().counter));
}

// A line end counts as one character: 3 + 2 + 3 gives 8. With 249 accents and one emoji the text
// has 250 characters but 251 UTF-16 units, and must stay whole. The emoji row must be cut between
// characters, never inside a pair of units.
INSTANTIATE_TEST_SUITE_P(Texts, LimitedTextCount,
    ::testing::Values(CountCase{"Empty", QString(), QString(), "0 / 250"},
        CountCase{"LineEndsCount", QStringLiteral("one\n\ntwo"), QStringLiteral("one\n\ntwo"), "8 / 250"},
        CountCase{"AccentsAndAnEmojiReachTheMaximum", repeated(e_acute, 249) + smile, repeated(e_acute, 249) + smile,
            "250 / 250"},
        CountCase{"EmojisCutWhole", repeated(smile, 260), repeated(smile, 250), "250 / 250"},
        CountCase{"AccentsCutAtTheMaximum", repeated(e_acute, 251), repeated(e_acute, 250), "250 / 250"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(FieldServices, SetReadonlyEntryFillsAnEchoFieldThatSetCannot)
{
    Entry* sponsor_name = app->ui->seec01;
    ASSERT_TRUE(sponsor_name->isReadOnly());

    sponsor_name->set(QStringLiteral("typed over"));
    EXPECT_EQ(sponsor_name->text(), QString());

    // Writes where set has no effect, and the entry must be read-only again afterwards, as the
    // next set shows.
    app->set_readonly_entry(sponsor_name, QStringLiteral("Acme Dinner Club"));
    EXPECT_EQ(sponsor_name->text(), QStringLiteral("Acme Dinner Club"));
    EXPECT_TRUE(sponsor_name->isReadOnly());

    sponsor_name->set(QStringLiteral("typed over"));
    EXPECT_EQ(sponsor_name->text(), QStringLiteral("Acme Dinner Club"));

    app->set_readonly_entry(sponsor_name, QString());
    EXPECT_EQ(sponsor_name->text(), QString());
}

TEST_F(FieldServices, ValidationFocusSelectsAnEntrySoTypingReplacesIt)
{
    Entry* user = app->ui->tb01;
    QTest::keyClicks(user, QStringLiteral("bad id"));
    // Moves the focus away first, so that finding it on the user entry later is the work of
    // validation_focus.
    app->ui->tb02->setFocus();

    EXPECT_FALSE(app->validation_focus(user));

    EXPECT_EQ(QApplication::focusWidget(), user);
    EXPECT_EQ(user->selectedText(), QStringLiteral("bad id"));
    EXPECT_EQ(user->cursorPosition(), 6);
    QTest::keyClicks(user, QStringLiteral("admin"));
    EXPECT_EQ(user->text(), QStringLiteral("admin"));
}

TEST_F(FieldServices, ValidationFocusSelectsATextBoxAndFocusesADropDown)
{
    auto* handout = on_shown_screen<PlainText>();
    handout->setPlainText(QStringLiteral("first line\nsecond"));
    auto* status = on_shown_screen<Combobox>(QStringList{"Open", "Closed"});

    EXPECT_FALSE(app->validation_focus(handout));
    EXPECT_EQ(QApplication::focusWidget(), handout);
    // Qt gives a line break within a selection as U+2029, not as a newline.
    EXPECT_EQ(handout->textCursor().selectedText(), QStringLiteral("first line\u2029second"));
    EXPECT_TRUE(handout->textCursor().atEnd());

    // A drop-down has no text to select, so it only gains the focus and keeps its choice.
    EXPECT_FALSE(app->validation_focus(status));
    EXPECT_EQ(QApplication::focusWidget(), status);
    EXPECT_EQ(status->get(), QStringLiteral("Open"));
}

TEST_F(FieldServices, CopyEntryReplacesTheClipboardWithTheTrimmedText)
{
    // Puts something on the clipboard beforehand, so that leaving it alone or adding to it would
    // fail the test.
    QApplication::clipboard()->setText(QStringLiteral("what was there"));
    Entry* user = app->ui->tb01;
    QTest::keyClicks(user, QStringLiteral("  ann@example.org \t"));

    app->copy_entry(user);

    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ann@example.org"));
}

TEST_F(FieldServices, InlineErrorShowsRedAndClearingRestoresTheDefaultTextInBlue)
{
    BlueLabel* prompt = app->ui->spedl1;
    // Read before any error is set, as the colour that clearing has to bring back. The checks at
    // the end make sure this colour is blue, with a little room for the shade.
    const QColor prompt_colour = text_colour(prompt);

    app->set_inline_error(prompt, QStringLiteral("Sponsor ID not found"));
    EXPECT_EQ(prompt->text(), QStringLiteral("Sponsor ID not found"));
    EXPECT_EQ(text_colour(prompt), QColor(QStringLiteral("red")));

    app->clear_inline_error(prompt);
    EXPECT_EQ(prompt->text(), QStringLiteral("Enter Sponsor ID"));
    EXPECT_EQ(text_colour(prompt), prompt_colour);
    EXPECT_EQ(prompt_colour.blue(), 255);
    EXPECT_LT(prompt_colour.red(), 16);
    EXPECT_LT(prompt_colour.green(), 16);
}

struct PromptCase {
    const char* label;
    const char* default_text;
};

class PromptLabel : public FieldServices, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptLabel, ClearingAnErrorPutsBackTheScreensDefaultText)
{
    // The cast gives null for a missing widget and for one of another kind, and the assertion then
    // stops the test before the label is used.
    auto* prompt = qobject_cast<BlueLabel*>(app->ui->find_widget(QString::fromLatin1(GetParam().label)));
    ASSERT_NE(prompt, nullptr);

    app->set_inline_error(prompt, QStringLiteral("Season not found"));
    // Only the label is passed, so its default text has to be known from elsewhere, not from what
    // it showed before the error.
    app->clear_inline_error(prompt);

    EXPECT_EQ(prompt->text(), QString::fromUtf8(GetParam().default_text));
}

// The label doubles as the test's name, so each row needs a different one made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, PromptLabel,
    ::testing::Values(PromptCase{"addal01", "Enter Administrator ID"}, PromptCase{"spedl1", "Enter Sponsor ID"},
        PromptCase{"seadl01", "Enter Sponsor & Season IDs"}, PromptCase{"mfadl01", "Enter Member Data"},
        PromptCase{"kdlb01", "Enter Kids Data"}, PromptCase{"upml01", "Enter Sponsor ID and Upload File Info"},
        PromptCase{"prml01", "Enter Sponsor ID and Options"}, PromptCase{"prlbl01", "Enter Participant Data"},
        PromptCase{"crplbl01", "Enter Sponsor & Season IDs"},
        PromptCase{"uppl01", "Enter Sponsor ID and Upload File Info"},
        PromptCase{"rzlbl01", "Enter Sponsor & Season IDs"}, PromptCase{"aslbl01", "Enter Sponsor & Season IDs"},
        PromptCase{"nmplbl01", "Enter Sponsor & Season IDs"}, PromptCase{"gpplbl01", "Enter Sponsor & Season IDs"},
        PromptCase{"tgplbl01", "Enter Sponsor & Season IDs"}, PromptCase{"htplbl01", "Enter Sponsor & Season IDs"},
        PromptCase{"phplbl01", "Enter Sponsor & Season IDs"}, PromptCase{"suplbl01", "Enter Sponsor & Season IDs"},
        PromptCase{"emllbl01", "Enter Sponsor & Season IDs"}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.label); });

}
