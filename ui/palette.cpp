/*
 * Changes widget colours by copying the palette, setting some roles and putting it back, which
 * keeps the roles not named here. Setting and reading a text colour both go through named_colour,
 * so a name is compared with the same colour it was set with.
 */
#include "ui/palette.h"

#include "ui/theme.h"

namespace {
QColor named_colour(const QString& colour)
{
    return colour == QLatin1String("blue") ? QColor(QString::fromLatin1(FG_BLUE)) : QColor(colour);
}
}

void set_text_colour(QWidget* widget, const QString& colour)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText and text fields with Text, so both roles are set.
    palette.setColor(QPalette::WindowText, named_colour(colour));
    palette.setColor(QPalette::Text, named_colour(colour));
    widget->setPalette(palette);
}

QString text_colour_name(const QWidget* widget)
{
    const QColor colour = widget->palette().color(QPalette::WindowText);
    for (const char* name : {"red", "blue", "black"})
        if (colour == named_colour(QString::fromLatin1(name)))
            return QString::fromLatin1(name);
    // Any other colour comes back in "#rrggbb" form, not under the name it was set with.
    return colour.name();
}

void set_background(QWidget* widget, const char* colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(QString::fromLatin1(colour)));
    widget->setPalette(palette);
    // Without this a plain child widget does not paint its Window colour and its parent shows
    // through.
    widget->setAutoFillBackground(true);
}

void set_field_colours(QWidget* widget)
{
    QPalette palette = widget->palette();
    const QColor white(QString::fromLatin1(ENTRY_BG));
    // Setting the disabled group too keeps a disabled field from turning grey.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, white);
        palette.setColor(group, QPalette::Button, white);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::WindowText, Qt::black);
    }
    widget->setPalette(palette);
}
