#include "ui/instruction_box.h"

#include "ui/instruction_markup.h"
#include "ui/palette.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

void render_instruction_text(QTextDocument* document, const QString& text, const QFont& normal, const QFont& bold)
{
    document->clear();
    QTextCursor cursor(document);
    bool first = true;
    for (const InstructionLine& line : parse_instruction_text(text)) {
        QTextBlockFormat block;
        block.setLeftMargin(margin_pixels(line.margin));
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const InstructionRun& run : line.runs) {
            QTextCharFormat format;
            format.setFont(run.bold ? bold : normal);
            cursor.insertText(run.text, format);
        }
    }
}

InstructionBox::InstructionBox(const QString& text, QWidget* parent)
    : QFrame(parent), text_area_(new QTextEdit(this)), scroll_bar_(new QScrollBar(Qt::Vertical, this))
{
    set_background(this, BG_MAIN);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(text_area_);
    layout->addWidget(scroll_bar_);

    text_area_->setReadOnly(true);
    text_area_->setTextInteractionFlags(Qt::NoTextInteraction);
    text_area_->setFocusPolicy(Qt::NoFocus);
    text_area_->setLineWrapMode(QTextEdit::WidgetWidth);
    text_area_->setWordWrapMode(QTextOption::WordWrap);
    text_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    set_field_colours(text_area_);
    text_area_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text_area_->setLineWidth(1);
    text_area_->setFont(FONT_INST);

    QTextDocument* document = text_area_->document();
    document->setDocumentMargin(0);
    render_instruction_text(document, text, FONT_INST, FONT_INST_BOLD);
    // The text area's cursor moved along with the inserted text; at the end it would scroll
    // the box to the last line when shown.
    text_area_->moveCursor(QTextCursor::Start);
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setLeftMargin(10);
    frame.setRightMargin(10);
    frame.setTopMargin(8);
    frame.setBottomMargin(8);
    document->rootFrame()->setFrameFormat(frame);

    // The box's own scroll bar follows the text area, and the text area follows it.
    QScrollBar* inner = text_area_->verticalScrollBar();
    scroll_bar_->setFocusPolicy(Qt::NoFocus);
    scroll_bar_->setSingleStep(inner->singleStep());
    // The text area sets its own page step only after the range, so take the page from the
    // height it shows.
    const auto follow_range = [this](int minimum, int maximum) {
        scroll_bar_->setRange(minimum, maximum);
        scroll_bar_->setPageStep(text_area_->viewport()->height());
        // A text that fits leaves the bar idle: no handle to drag, no arrows to press.
        scroll_bar_->setEnabled(maximum > minimum);
    };
    connect(inner, &QScrollBar::rangeChanged, scroll_bar_, follow_range);
    // A text that fits never changes the text area's range, so the bar takes it now rather
    // than keep its own default one.
    follow_range(inner->minimum(), inner->maximum());
    connect(inner, &QScrollBar::valueChanged, scroll_bar_, &QScrollBar::setValue);
    connect(scroll_bar_, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
}
