/*
 * Builds the home screen: a picture label and a read-only benefits text side by side on top, the
 * instructions across the full width below. fill_benefits writes the text into the box's document
 * line by line, because the first line has another font than the rest.
 */
#include "ui/Ui_MainWindow.h"

#include "ui/instruction_texts.h"

#include <QTextBlock>
#include <QTextCursor>

namespace {

// The benefits text: its first line bold, 4 pixels above and below each line and 2 pixels
// between wrapped lines.
void fill_benefits(QTextEdit* area, const QString& text)
{
    QTextCursor cursor(area->document());
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QTextBlockFormat block;
        block.setTopMargin(4);
        block.setBottomMargin(4);
        block.setLineHeight(2, QTextBlockFormat::LineDistanceHeight);
        QTextCharFormat format;
        format.setFont(i == 0 ? QFont(FONT_HIGHLIGHT_BOLD) : QFont(FONT_HIGHLIGHT));
        // A new document already holds one empty block, so the first line formats that block;
        // inserting one for it as well would leave a blank paragraph on top.
        if (i == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        cursor.insertText(lines[i], format);
    }
}

}

void Ui_MainWindow::_build_tab1_home(QWidget* page)
{
    // The 500 by 300 picture is centred in a smaller area, which cuts its edges.
    peopleatdinner = named(new QLabel(page), "peopleatdinner");
    // Of the picture, 500 - 481 = 19 pixels of width and 300 - 271 = 29 of height fall outside,
    // shared between opposite edges.
    peopleatdinner->setGeometry(10, 5, 481, 271);
    peopleatdinner->setAlignment(Qt::AlignCenter);

    homebenefits = named(new QTextEdit(page), "homebenefits");
    homebenefits->setGeometry(500, 5, 421, 271);
    homebenefits->setReadOnly(true);
    homebenefits->setTextInteractionFlags(Qt::NoTextInteraction);
    homebenefits->setFocusPolicy(Qt::NoFocus);
    homebenefits->setFrameShape(QFrame::NoFrame);
    homebenefits->setWordWrapMode(QTextOption::WordWrap);
    QPalette palette = homebenefits->palette();
    palette.setColor(QPalette::Base, QColor(QString::fromLatin1(BG_MAIN)));
    palette.setColor(QPalette::Text, Qt::black);
    homebenefits->setPalette(palette);
    homebenefits->setFont(FONT_HIGHLIGHT);
    fill_benefits(homebenefits, QString::fromUtf8(TXT_HOME_BENEFITS));

    _inst(page, QString::fromUtf8(TXT_HOME_BG), 10, 285, 911, 205);
}
