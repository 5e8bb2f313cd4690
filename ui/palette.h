#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The theme's colours go through palettes rather than style sheets: style sheets make every
// widget of the window take the slow style path, which showed in the start-up time.

// The text colour of a label: "red", "blue" (the theme's FG_BLUE), "black" or any colour name.
void set_text_colour(QWidget* widget, const QString& colour);
QString text_colour_name(const QWidget* widget);

// A filled background of the given colour.
void set_background(QWidget* widget, const char* colour);

// White field and black text, also when read-only or drawn as a drop-down button.
void set_field_colours(QWidget* widget);
