#include "app/MainApp.h"
#include "app/recording_seams.h"
#include "ui/Ui_MainWindow.h"
#include "ui/signals.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// A home folder whose Documents is a plain file, so the program's folder cannot be made there.
class FolderAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        QFile blocker(documents);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    RecordingDialogs dialogs;
    RecordingShell shell;
    FixedClock clock{QDate(2026, 3, 15)};
    std::mt19937_64 random{1};
};

// A Documents folder that cannot hold the program's folder: a plain file stands in its place.
TEST_F(FolderAccess, AFolderThatCannotBeMadeIsShownAndClosesTheProgram)
{
    int closed = 0;
    MainApp app(MainAppServices{dialogs, shell, clock, random, home.path().toStdU16String(),
        documents.toStdU16String(), PasswordHasher::Cost::Minimum, [&closed] { ++closed; }});

    EXPECT_ANY_THROW(app.get_data_path(QStringLiteral("SPadm01")));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const RecordedBox& box = dialogs.boxes.front();
    EXPECT_EQ(box.kind, RecordedBox::Kind::Error);
    EXPECT_EQ(box.title, QStringLiteral("Velmora – File Access Problem"));
    const QStringList lines = box.text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("Velmora cannot create or access its documents folder."));
    EXPECT_EQ(lines[2], QStringLiteral("Folder:"));
    EXPECT_TRUE(lines[3].startsWith(documents)) << lines[3].toStdString();
    EXPECT_EQ(lines[6], QStringLiteral("• Security software blocking Documents access"));
    EXPECT_EQ(lines[10], QStringLiteral("Please allow Velmora to access Documents, then restart."));
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("Detail: "))) << lines[12].toStdString();
    EXPECT_EQ(closed, 1);
}

// Reached from a button, the folder-access message is the only box: the program is ending.
TEST_F(FolderAccess, AButtonWhoseFolderFailsShowsOnlyTheFolderAccessMessage)
{
    MainApp app(MainAppServices{dialogs, shell, clock, random, home.path().toStdU16String(),
        documents.toStdU16String(), PasswordHasher::Cost::Minimum, [] {}});
    ClickSignal find;
    find.connect([&app] { app.open_read_sponsor(); });

    find.emit();

    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes.front().title, QStringLiteral("Velmora – File Access Problem"));
}

}
