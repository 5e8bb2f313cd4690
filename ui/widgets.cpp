#include "ui/widgets.h"

#include "ui/palette.h"
#include "ui/theme.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <qdrawutil.h>

#include <exception>
#include <iostream>
#include <stdexcept>
#include <typeinfo>

Entry::Entry(QWidget* parent) : QLineEdit(parent)
{
    setFont(FONT_NORM);
    setFocusPolicy(Qt::StrongFocus);
}

void Entry::set(const QString& value)
{
    if (!isReadOnly())
        show_text(value);
}

void Entry::set_echo(const QString& value)
{
    // Written without leaving the read-only state, each change of which has the style look at
    // the entry again.
    setReadOnly(true);
    show_text(value);
}

void Entry::show_text(const QString& value)
{
    QLineEdit::setText(value);
    // A value longer than the field shows its beginning, as a read-only echo cannot be
    // scrolled back by the user.
    setCursorPosition(0);
}

void Entry::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or menu taking the focus for a moment is no leaving of the field.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // A field left behind shows the beginning of its text again: Tab into a long value put the
    // cursor at its end and scrolled the beginning out of sight.
    setCursorPosition(0);
    Q_EMIT focusMoved();
    // Only the user leaves a field for its lookup: an operation putting the focus on the field
    // it reports about runs none.
    if (reason == Qt::OtherFocusReason)
        return;
    // A lookup behind the field may fail (a record file that cannot be read); that must not
    // end the program from inside the event loop.
    run_reporting_failure([this] { Q_EMIT focusLeft(); });
}

BlueLabel::BlueLabel(const QString& text, QWidget* parent) : QLabel(text, parent), default_text_(text)
{
    setFont(FONT_BLUE);
    show_in_colour(text, QStringLiteral("blue"));
}

void BlueLabel::show_in_colour(const QString& text, const QString& colour)
{
    set_text_colour(this, colour);
    QLabel::setText(text);
}

Button::Button(const QString& caption, const QString& colour, QWidget* parent) : QPushButton(caption, parent)
{
    setFont(FONT_BTN);
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, QColor(colour));
    palette.setColor(QPalette::ButtonText, Qt::black);
    setPalette(palette);
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { clicked_.emit(); });
}

void Button::paintEvent(QPaintEvent*)
{
    // The theme's raised border of 2 pixels, a lighter and a darker shade of the colour,
    // sunken while the button is held down.
    static constexpr int border = 2;
    const QColor colour = palette().color(QPalette::Button);
    QPalette shades = palette();
    shades.setColor(QPalette::Light, colour.lighter(140));
    shades.setColor(QPalette::Dark, colour.darker(166));
    const bool held = isDown();

    QPainter painter(this);
    painter.fillRect(rect(), colour);
    qDrawShadePanel(&painter, rect(), shades, held, border);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QRect caption = rect().adjusted(border, border, -border, -border).translated(held ? QPoint(1, 1) : QPoint());
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(border + 2, border + 2, -border - 3, -border - 3));
    }
}

Combobox::Combobox(const QStringList& values, QWidget* parent) : QComboBox(parent)
{
    setFont(FONT_NORM);
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    addItems(values);
    QObject::connect(this, &QComboBox::activated, this, [this] {
        shows_other_ = false;
        update();
    });
}

QString Combobox::get() const
{
    return shows_other_ ? shown_text_ : currentText();
}

void Combobox::set(const QString& text)
{
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        shows_other_ = false;
        setCurrentIndex(index);
    } else {
        shows_other_ = true;
        shown_text_ = text;
    }
    update();
}

void Combobox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (shows_other_) {
        option.currentText = shown_text_;
        option.currentIcon = QIcon();
    }
    // Styles of the Windows family fill the field of a focused drop-down with the selection
    // colour; the value stays plain there, a white selection behind black text, and their
    // dotted frame still shows the focus. The list that drops down keeps its highlight.
    if (style()->inherits("QWindowsStyle")) {
        option.palette.setColor(QPalette::Highlight, QColor(QString::fromLatin1(ENTRY_BG)));
        option.palette.setColor(QPalette::HighlightedText, Qt::black);
    }
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

PlainText::PlainText(QWidget* parent) : QPlainTextEdit(parent)
{
    setFont(FONT_NORM);
    setWordWrapMode(QTextOption::WordWrap);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
}

QString PlainText::toPlainText() const
{
    QString text = QPlainTextEdit::toPlainText();
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

void PlainText::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    Q_EMIT keyReleased();
}

MenuAction::MenuAction(const QString& label, QObject* parent) : QAction(label, parent)
{
    QObject::connect(this, &QAction::triggered, this, [this] {
        try {
            triggered_.emit();
        } catch (const std::exception& failure) {
            std::cerr << "Exception in menu callback (" << typeid(failure).name() << "): " << failure.what()
                      << std::endl;
            display_failure(failure);
        } catch (...) {
            std::cerr << "Exception in menu callback: unknown failure" << std::endl;
            display_failure(std::runtime_error("unknown failure"));
        }
    });
}
