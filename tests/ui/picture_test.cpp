#include "ui/picture.h"

#include <gtest/gtest.h>

namespace {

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

}
