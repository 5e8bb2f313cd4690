/*
 * Starts the main window in temporary folders and checks which screens get their widgets, and
 * when: at start only the login screen, later a screen once it is selected, once one of its
 * widgets is read through ui, or during a lookup by name. Each test drives the window, then asks
 * built() whether a page has children. The parameterised tests at the end put picture files in the
 * program folder before the start and check which pictures appear.
 */
#include "app/MainApp.h"
#include "app/recording_seams.h"
#include "ui/Ui_MainWindow.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

std::filesystem::path path_of(const QTemporaryDir& folder) { return folder.path().toStdU16String(); }

// The window as it starts: only the login screen is built.
class ScreensOnDemand : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // Kept apart from SetUp so that a derived fixture can put files in the program folder before
    // the window is made.
    void start()
    {
        ASSERT_TRUE(program_dir.isValid() && documents_dir.isValid());
        MainAppServices services{dialogs, shell, clock, random, path_of(program_dir), path_of(documents_dir),
            PasswordHasher::Cost::Minimum, [] {}};
        app = std::make_unique<MainApp>(std::move(services));
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    }

    // Looks at the page itself and not at a widget member, since reading such a member can build
    // the screen being asked about.
    bool built(int screen) const { return !app->ui->pages[screen]->children().isEmpty(); }

    // Read while the fixture is constructed, before start() makes the application window, so it is
    // the font from before any theme applies.
    const QFont application_font = QApplication::font();
    QTemporaryDir program_dir;
    QTemporaryDir documents_dir;
    RecordingDialogs dialogs;
    RecordingShell shell;
    FixedClock clock{QDate(2026, 3, 15)};
    std::mt19937_64 random{7};
    // Declared last and so destroyed first, while the dialogs, shell, clock and random source
    // handed to it still exist.
    std::unique_ptr<MainApp> app;
};

TEST_F(ScreensOnDemand, StartUpBuildsTheLoginScreenAlone)
{
    EXPECT_TRUE(built(0));
    for (int screen = 1; screen < Ui_MainWindow::SCREEN_COUNT; ++screen)
        EXPECT_FALSE(built(screen)) << "screen " << screen;
    EXPECT_EQ(app->ui->tabWidget->count(), Ui_MainWindow::SCREEN_COUNT);
}

// The login screen is made in the theme's font; message boxes keep the system's.
TEST_F(ScreensOnDemand, TheApplicationKeepsTheSystemsFont)
{
    EXPECT_EQ(QApplication::font(), application_font);
    EXPECT_NE(QApplication::font(), QFont(FONT_NORM));
}

TEST_F(ScreensOnDemand, SelectingAScreenBuildsItBeforeItShows)
{
    app->ui->tabWidget->setCurrentIndex(3);

    EXPECT_TRUE(built(3));
    EXPECT_FALSE(built(4));
    // findChild searches widgets that already exist, so this lookup cannot be what built the
    // screen.
    EXPECT_TRUE(app->findChild<Entry*>(QStringLiteral("sped01"))->isVisible());
}

TEST_F(ScreensOnDemand, AWidgetReachedBeforeItsScreenShowsIsBuiltAndWiredOnce)
{
    // This read alone must build screen 3, with no tab change; screen 2 stays empty.
    Entry* sponsor_id = app->ui->sped01;
    ASSERT_NE(sponsor_id, nullptr);
    EXPECT_EQ(sponsor_id->objectName(), QStringLiteral("sped01"));
    EXPECT_TRUE(built(3));
    EXPECT_FALSE(built(2));

    app->show_sponsor_tab();
    QTest::mouseClick(app->ui->spaddb, Qt::LeftButton);

    // Add on empty fields refuses with one box: the buttons were connected once, with the
    // screen.
    EXPECT_EQ(dialogs.boxes.size(), 1U);
}

TEST_F(ScreensOnDemand, ScreensWiredTogetherAreBuiltTogether)
{
    app->ui->tabWidget->setCurrentIndex(20);

    // Selecting 20 also builds 17 and 18 but not 19, so the group is not simply a range of
    // neighbouring screens.
    EXPECT_TRUE(built(17));
    EXPECT_TRUE(built(18));
    EXPECT_FALSE(built(19));
}

TEST_F(ScreensOnDemand, LookupByNameBuildsTheScreenThatHoldsTheName)
{
    QWidget* found = app->ui->find_widget(QStringLiteral("tgpkd"));

    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->objectName(), QStringLiteral("tgpkd"));
    EXPECT_TRUE(found->window() == app.get());
    // A name that no screen holds is given up only after the remaining screens have been searched,
    // and searching builds them. The loop below therefore expects all of them built.
    EXPECT_EQ(app->ui->find_widget(QStringLiteral("no_such_widget")), nullptr);
    for (int screen = 0; screen < Ui_MainWindow::SCREEN_COUNT; ++screen)
        EXPECT_TRUE(built(screen)) << "screen " << screen;
}

// The first two flags say which files are written before the start, the last two which labels must
// then hold a picture.
struct PictureCase {
    const char* name;
    bool padlock_file;
    bool dinner_file;
    bool padlock_shown;
    bool dinner_shown;
};

class StartPictures : public ScreensOnDemand, public ::testing::WithParamInterface<PictureCase> {
protected:
    // Empty, so that the window is not started before the test has written its pictures.
    void SetUp() override {}
};

// The home picture is read with the home screen, but still as the second half of one guarded
// step: without login.png neither picture shows.
TEST_P(StartPictures, TheHomePictureComesWithTheHomeScreen)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    if (GetParam().padlock_file) {
        ASSERT_TRUE(picture.save(program_dir.filePath(QStringLiteral("login.png"))));
    }
    if (GetParam().dinner_file) {
        ASSERT_TRUE(picture.save(program_dir.filePath(QStringLiteral("PeopleAtDinner.png"))));
    }
    start();
    // The home screen must still be unbuilt here, so that selecting it below is what brings its
    // picture.
    EXPECT_FALSE(built(1));

    app->ui->tabWidget->setCurrentIndex(1);

    // A label without a loaded picture has a null pixmap, so the picture's size and colour do not
    // matter.
    EXPECT_EQ(!app->ui->padlock2->pixmap().isNull(), GetParam().padlock_shown);
    EXPECT_EQ(!app->ui->peopleatdinner->pixmap().isNull(), GetParam().dinner_shown);
}

INSTANTIATE_TEST_SUITE_P(Files, StartPictures,
    ::testing::Values(PictureCase{"Both", true, true, true, true}, PictureCase{"NoHomePicture", true, false, true, false},
        PictureCase{"NoLoginPicture", false, true, false, false}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}
