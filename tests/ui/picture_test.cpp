#include "ui/picture.h"

#include "app/text.h"
#include "tests/app/temp_folder.h"

#include <gtest/gtest.h>

namespace {

void write_picture(const std::filesystem::path& file, int width)
{
    QImage picture(width, width / 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(path_text(file)));
}

// At 200% the picture keeps its size in the window and gets twice the pixels, so it is not
// blown up from a small copy.
TEST(PictureForScreen, KeepsTheLogicalSizeWithTheScreensPixels)
{
    QImage picture(1000, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = picture_for_screen(picture, QSize(500, 300), ratio);
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(500, 300)) << ratio;
        EXPECT_EQ(pixmap.size(), QSize(500, 300) * ratio) << ratio;
    }
}

TEST(PictureForScreen, AScaledDisplayReadsTheLargeTwinWhereThereIsOne)
{
    TempFolder folder;
    write_picture(folder.path() / "PeopleAtDinner.png", 50);
    write_picture(folder.path() / "PeopleAtDinner@2x.png", 100);
    write_picture(folder.path() / "login.png", 16);
    const struct {
        const char* file;
        qreal ratio;
        int width;
    } cases[] = {
        {"PeopleAtDinner.png", 1.0, 50},
        {"PeopleAtDinner.png", 2.0, 100},
        {"login.png", 2.0, 16},
        {"missing.png", 2.0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_picture_for_screen(folder.path() / c.file, c.ratio).width(), c.width) << c.file << " " << c.ratio;
}

// The name gives the kind to read first; a file of another kind under that name is read
// all the same.
TEST(ReadPicture, ReadsAFileOfAnyKindUnderItsName)
{
    TempFolder folder;
    QImage picture(24, 12, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path_text(folder.path() / "login.png"), "PNG"));
    ASSERT_TRUE(picture.save(path_text(folder.path() / "PeopleAtDinner.png"), "BMP"));
    ASSERT_TRUE(picture.save(path_text(folder.path() / "plate.ico"), "ICO"));

    for (const char* name : {"login.png", "PeopleAtDinner.png", "plate.ico"}) {
        const QImage read = read_picture(path_text(folder.path() / name));
        EXPECT_EQ(read.size(), QSize(24, 12)) << name;
        EXPECT_EQ(read.pixelColor(3, 3), QColor(Qt::blue)) << name;
    }
    EXPECT_TRUE(read_picture(path_text(folder.path() / "missing.png")).isNull());
}

}
