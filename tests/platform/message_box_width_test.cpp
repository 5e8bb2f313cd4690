#include "platform/message_box_dialogs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The titles that window managers cut, and a long one of a report.
const char* const titles[] = {"Prior Seasons posted. ", "Confirm Participants", "Confirm composition",
    "Velmora = Report Error", "Velmora – File Access Problem", "Participant Handouts prepared for the season"};

// How wide a box must be for its title: the title in the bold title font, and beside it on
// each side room for three frame buttons as wide as a line of that font is high.
int width_for(const QString& title, const QFont& box_font)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setPointSizeF(std::max(font.pointSizeF(), box_font.pointSizeF()));
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 2 * 3 * metrics.height();
}

struct Shown {
    QString title;
    int width = 0;
    int needed = 0;
};

// Opens one box through the dialogs as the program does, measures it once shown and closes it.
Shown measure(const std::function<void(MessageBoxDialogs&)>& open)
{
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = {box->windowTitle(), box->width(), width_for(box->windowTitle(), box->font())};
        box->done(QMessageBox::No);
    });
    MessageBoxDialogs dialogs;
    open(dialogs);
    return shown;
}

class BoxWidth : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        previous_ = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QString::fromStdString(GetParam())));
    }
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(previous_)); }

private:
    QString previous_;
};

TEST_P(BoxWidth, EveryKindOfBoxIsAsWideAsItsTitleNeeds)
{
    for (const char* title : titles) {
        const QString t = QString::fromUtf8(title);
        const Shown boxes[] = {
            measure([&](MessageBoxDialogs& d) { d.info(t, QStringLiteral("Invalid Login, Try again!")); }),
            measure([&](MessageBoxDialogs& d) { d.error(t, QStringLiteral("Failed:\n\nboom"), QStringLiteral("trace")); }),
            measure([&](MessageBoxDialogs& d) { d.ask(t, QStringLiteral("Continue, Y/N?")); }),
        };
        for (const Shown& box : boxes) {
            EXPECT_EQ(box.title, t);
            EXPECT_GE(box.width, box.needed) << title;
        }
    }
}

std::vector<std::string> every_style()
{
    std::vector<std::string> styles;
    for (const QString& style : QStyleFactory::keys())
        styles.push_back(style.toStdString());
    return styles;
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, BoxWidth, testing::ValuesIn(every_style()),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}
