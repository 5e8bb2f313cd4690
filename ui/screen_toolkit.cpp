#include "ui/screen_toolkit.h"

#include "ui/instruction_box.h"

QLabel* ScreenToolkit::_lbl(QWidget* parent, const QString& text, int x, int y, int w, int h,
    const QString& colour, const QFont& font, Qt::Alignment anchor, int wrap)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(colour, QString::fromLatin1(BG_MAIN)));
    label->setAlignment(anchor);
    if (wrap > 0)
        label->setWordWrap(true);
    label->setGeometry(x, y, w, h);
    return label;
}

BlueLabel* ScreenToolkit::_blue(QWidget* parent, const QString& text, int x, int y, int w, int h,
    Qt::Alignment anchor, int wrap)
{
    auto* label = new BlueLabel(text, parent);
    label->setAlignment(anchor);
    if (wrap > 0)
        label->setWordWrap(true);
    label->setGeometry(x, y, w, h);
    return label;
}

QLabel* ScreenToolkit::_title(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    return _lbl(parent, text, x, y, w, h, QString::fromLatin1(FG_BLACK), FONT_TITLE);
}

Entry* ScreenToolkit::_entry(QWidget* parent, int x, int y, int w, int h, QChar mask)
{
    auto* entry = new Entry(parent);
    entry->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: black; border: 1px inset #808080; }")
                             .arg(QString::fromLatin1(ENTRY_BG)));
    if (!mask.isNull()) {
        entry->setEchoMode(QLineEdit::Password);
        entry->setStyleSheet(entry->styleSheet()
            + QStringLiteral(" QLineEdit { lineedit-password-character: %1; }").arg(mask.unicode()));
    }
    entry->setGeometry(x, y, w, h);
    setup_input_widget(entry);
    return entry;
}

Entry* ScreenToolkit::_echo(QWidget* parent, int x, int y, int w, int h)
{
    auto* entry = _entry(parent, x, y, w, h);
    entry->setReadOnly(true);
    entry->setFocusPolicy(Qt::NoFocus);
    return entry;
}

Button* ScreenToolkit::_btn(QWidget* parent, const QString& text, int x, int y, int w, int h, const QString& colour)
{
    auto* button = new Button(text, colour, parent);
    button->setGeometry(x, y, w, h);
    return button;
}

Combobox* ScreenToolkit::_combo(QWidget* parent, const QStringList& values, int x, int y, int w, int h)
{
    auto* combo = new Combobox(values, parent);
    combo->setStyleSheet(QStringLiteral("QComboBox { background: %1; color: black; selection-background-color: white;"
                                        " selection-color: black; }")
                             .arg(QString::fromLatin1(ENTRY_BG)));
    combo->setGeometry(x, y, w, h);
    setup_input_widget(combo);
    return combo;
}

namespace {
void separator(QWidget* parent, int x, int y, int w, int h)
{
    auto* bar = new QFrame(parent);
    bar->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(QString::fromLatin1(SEPARATOR_COLOR)));
    bar->setGeometry(x, y, w, h);
}
}

void ScreenToolkit::_hline(QWidget* parent, int x, int y, int w) { separator(parent, x, y, w, 2); }

void ScreenToolkit::_vline(QWidget* parent, int x, int y, int h) { separator(parent, x, y, 2, h); }

QFrame* ScreenToolkit::_inst(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* box = new InstructionBox(text, parent);
    box->setGeometry(x, y, w, h);
    return box;
}

void ScreenToolkit::setup_input_widget(QWidget* widget)
{
    widget->setFocusPolicy(Qt::StrongFocus);
}
