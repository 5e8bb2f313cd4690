#include "ui/screen_toolkit.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A label wider than its wrap width still breaks its lines at the wrap width.
TEST(PlacingFunctions, LabelBreaksItsLinesAtTheWrapWidth)
{
    QWidget page;
    const QString text = QStringLiteral("Dinner groups meet for a meal, host by host, over a season.");
    QLabel* narrow = ScreenToolkit::_lbl(&page, text, 0, 0, 400, 100, QStringLiteral("black"), FONT_LBL,
        Qt::AlignLeft | Qt::AlignTop, 120);
    QLabel* wide = ScreenToolkit::_lbl(&page, text, 0, 0, 400, 100, QStringLiteral("black"), FONT_LBL,
        Qt::AlignLeft | Qt::AlignTop, 400);
    QLabel* unwrapped = ScreenToolkit::_lbl(&page, text, 0, 0, 400, 100);
    EXPECT_FALSE(unwrapped->wordWrap());
    EXPECT_GT(narrow->heightForWidth(400), wide->heightForWidth(400));
}

}
