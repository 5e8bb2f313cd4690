#pragma once

#include "ui/theme.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QLabel>
#include <QStringList>

// The placing functions every screen builder uses: each creates one element on its parent
// at (x, y) with the given size.
class ScreenToolkit {
public:
    static QLabel* _lbl(QWidget* parent, const QString& text, int x, int y, int w, int h,
        const QString& colour = QString::fromLatin1(FG_BLACK), const QFont& font = FONT_LBL,
        Qt::Alignment anchor = Qt::AlignLeft | Qt::AlignVCenter, int wrap = 0);
    static BlueLabel* _blue(QWidget* parent, const QString& text, int x, int y, int w, int h,
        Qt::Alignment anchor = Qt::AlignLeft | Qt::AlignVCenter, int wrap = 0);
    static QLabel* _title(QWidget* parent, const QString& text, int x, int y, int w, int h);
    static Entry* _entry(QWidget* parent, int x, int y, int w, int h = 21, QChar mask = QChar());
    static Button* _btn(QWidget* parent, const QString& text, int x, int y, int w, int h,
        const QString& colour = QString::fromLatin1(BTN_GREEN));
    static Combobox* _combo(QWidget* parent, const QStringList& values, int x, int y, int w, int h = 22);
    static void _hline(QWidget* parent, int x, int y, int w);
    static void _vline(QWidget* parent, int x, int y, int h);
    static QFrame* _inst(QWidget* parent, const QString& text, int x, int y, int w, int h);
    // A field's label, right-aligned so that it ends just before the field.
    static QLabel* _field_label(QWidget* parent, const QString& text, int x, int y, int w);
    // A bold heading over a column of fields.
    static QLabel* _column_heading(QWidget* parent, const QString& text, int x, int y, int w);

    // A read-only field showing a looked-up value; out of the focus order.
    static Entry* _echo(QWidget* parent, int x, int y, int w, int h = 21);
    // Puts an input widget into the keyboard focus order.
    static void setup_input_widget(QWidget* widget);
};
