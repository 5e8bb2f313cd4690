/*
 * Creates the widgets the screens are made of, each already styled and placed at fixed pixel
 * positions. Each factory hands its parent to the new widget, which makes the parent its owner, so
 * callers may keep the returned pointer but must not outlive the page with it. The specialised
 * factories build on the general ones: titles, field labels and column headings go through _lbl,
 * echoes through _entry, and both kinds of rule through separator.
 */
#include "ui/screen_toolkit.h"

#include "ui/instruction_box.h"
#include "ui/palette.h"

#include <QProxyStyle>

namespace {
// Shows every character of a masked entry as the mask character.
class MaskCharacterStyle : public QProxyStyle {
public:
    explicit MaskCharacterStyle(QChar mask) : mask_(mask) {}
    // Answers just the hint for the password character; all others go on to the base style, so the
    // entry otherwise looks as before.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return mask_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    QChar mask_;
};
}

namespace {
// Lines break at the wrap width, also when the label is wider than that.
void wrap_at(QLabel* label, int width, int wrap)
{
    // A wrap of zero or less leaves word wrap as it was.
    if (wrap <= 0)
        return;
    label->setWordWrap(true);
    // The surplus width becomes a right margin: a label 300 wide with a wrap of 200 gets a margin
    // of 100, so its text breaks at 200. With a wrap at or above the width, lines break at the
    // label's own edge.
    if (wrap < width)
        label->setContentsMargins(0, 0, width - wrap, 0);
}
}

QLabel* ScreenToolkit::_lbl(QWidget* parent, const QString& text, int x, int y, int w, int h,
    const QString& colour, const QFont& font, Qt::Alignment anchor, int wrap)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    set_text_colour(label, colour);
    label->setAlignment(anchor);
    wrap_at(label, w, wrap);
    label->setGeometry(x, y, w, h);
    return label;
}

BlueLabel* ScreenToolkit::_blue(QWidget* parent, const QString& text, int x, int y, int w, int h,
    Qt::Alignment anchor, int wrap)
{
    auto* label = new BlueLabel(text, parent);
    label->setAlignment(anchor);
    wrap_at(label, w, wrap);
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
    set_field_colours(entry);
    // A null mask means plain text. Otherwise password mode is needed too, since Qt asks for the
    // mask character only there.
    if (!mask.isNull()) {
        entry->setEchoMode(QLineEdit::Password);
        auto* style = new MaskCharacterStyle(mask);
        // setStyle doesn't take ownership of the style, so the entry is made its parent and
        // deletes it along with itself.
        style->setParent(entry);
        entry->setStyle(style);
    }
    entry->setGeometry(x, y, w, h);
    setup_input_widget(entry);
    return entry;
}

Entry* ScreenToolkit::_echo(QWidget* parent, int x, int y, int w, int h)
{
    auto* entry = _entry(parent, x, y, w, h);
    entry->setReadOnly(true);
    // Must come after _entry, which turns strong focus on; the echo then stays out of the tab
    // order and takes no focus on a click.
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
    set_field_colours(combo);
    combo->setGeometry(x, y, w, h);
    setup_input_widget(combo);
    return combo;
}

namespace {
// Draws a rule as a plain filled frame; _hline and _vline fix the thickness at 2 pixels. Nothing
// is returned, as the parent keeps the bar.
void separator(QWidget* parent, int x, int y, int w, int h)
{
    auto* bar = new QFrame(parent);
    set_background(bar, SEPARATOR_COLOR);
    bar->setGeometry(x, y, w, h);
}
}

void ScreenToolkit::_hline(QWidget* parent, int x, int y, int w) { separator(parent, x, y, w, 2); }

void ScreenToolkit::_vline(QWidget* parent, int x, int y, int h) { separator(parent, x, y, 2, h); }

QFrame* ScreenToolkit::_inst(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    // The page needs its object name before this call, because the box's name is made from it.
    auto* box = new InstructionBox(text, parent);
    // Named after its screen (inst_tab3), so tests find it.
    box->setObjectName(QStringLiteral("inst_") + parent->objectName());
    box->setGeometry(x, y, w, h);
    return box;
}

QLabel* ScreenToolkit::_field_label(QWidget* parent, const QString& text, int x, int y, int w)
{
    return _lbl(parent, text, x, y, w, 21, QString::fromLatin1(FG_BLACK), FONT_LBL, Qt::AlignRight | Qt::AlignVCenter);
}

QLabel* ScreenToolkit::_column_heading(QWidget* parent, const QString& text, int x, int y, int w)
{
    return _lbl(parent, text, x, y, w, 22, QString::fromLatin1(FG_BLACK), FONT_BOLD);
}

void ScreenToolkit::setup_input_widget(QWidget* widget)
{
    // Focus comes by Tab or click but not by the mouse wheel.
    widget->setFocusPolicy(Qt::StrongFocus);
}
