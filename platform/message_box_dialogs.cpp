#include "platform/message_box_dialogs.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
// A title bar holds the window's icon or menu and up to three buttons (minimise, maximise,
// close), each about a square of the bar's height; three squares on either side of a
// centred title leave room for them wherever the frame puts them.
constexpr int frame_buttons = 3;
constexpr int title_bar_padding = 4;

QFont title_bar_font(const QWidget& box)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (box.font().pointSizeF() > font.pointSizeF())
        font.setPointSizeF(box.font().pointSizeF());
    font.setBold(true);
    return font;
}

// The title in the platform's title font made bold, never smaller than the box's own font,
// with room for the frame's buttons on both sides of it.
void widen_to_title(QMessageBox& box)
{
    const QFontMetrics metrics(title_bar_font(box));
    const int button = metrics.height() + title_bar_padding;
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 2 * frame_buttons * button;
    // The box sizes itself from its layout's minimum width whenever it is shown; a spacer
    // across the layout's columns raises that minimum under every style.
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout)
        return;
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), layout->rowCount(), 0, 1,
        layout->columnCount());
}

int run(QMessageBox& box)
{
    widen_to_title(box);
    return box.exec();
}
}

void MessageBoxDialogs::info(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent_);
    run(box);
}

void MessageBoxDialogs::error(const QString& title, const QString& text, const QString& detail)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent_);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    run(box);
}

bool MessageBoxDialogs::ask(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::No);
    return run(box) == QMessageBox::Yes;
}

QString MessageBoxDialogs::choose_file(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent_, title, folder, filter);
}
