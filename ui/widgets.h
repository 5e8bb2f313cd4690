#pragma once

#include "ui/signals.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Single-line entry. get() answers the text without surrounding blanks; set() replaces it,
// except while the entry is read-only; set_echo() makes it a read-only echo of a value.
class Entry : public QLineEdit {
    Q_OBJECT
public:
    explicit Entry(QWidget* parent);

    QString get() const { return text().trimmed(); }
    void set(const QString& value);
    void setText(const QString& value) { set(value); }
    void set_echo(const QString& value);

Q_SIGNALS:
    // The user moved the keyboard focus away from this entry inside the window.
    void focusLeft();
    // The focus went to another widget of the window, moved by the user or by an operation;
    // the reformatting of phones and dates follows this one.
    void focusMoved();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void show_text(const QString& value);
};

// Blue label; a screen's prompt label remembers its first text as its default text.
class BlueLabel : public QLabel {
    Q_OBJECT
public:
    BlueLabel(const QString& text, QWidget* parent);

    const QString& default_text() const { return default_text_; }
    void setText(const QString& value) { QLabel::setText(value); }
    // Shows the text in the given colour ("red" for an inline error, "blue" otherwise).
    void show_in_colour(const QString& text, const QString& colour);

private:
    QString default_text_;
};

// Push button whose press emits clicked(). It takes the focus by Tab only, so a mouse
// press never ends the editing of the field the user is in. It draws itself flat in its
// colour with a raised border, whatever the Qt style would draw.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(const QString& caption, const QString& colour, QWidget* parent);

    ClickSignal& clicked() { return clicked_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ClickSignal clicked_;
};

// Read-only drop-down list. set() shows any text, also one that is not among the values.
class Combobox : public QComboBox {
    Q_OBJECT
public:
    Combobox(const QStringList& values, QWidget* parent);

    QString get() const;
    void set(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString shown_text_;   // a value shown that is not among the list's values
    bool shows_other_ = false;
};

// Multi-line text box with word wrap.
class PlainText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PlainText(QWidget* parent);

    // The whole text without the line ends at its end.
    QString toPlainText() const;
    void setPlainText(const QString& value) { QPlainTextEdit::setPlainText(value); }

Q_SIGNALS:
    void keyReleased();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
};

// Menu item whose choice emits triggered(); a failure inside the operation is reported on
// the error stream with its kind, shown to the user, and the window goes on.
class MenuAction : public QAction {
    Q_OBJECT
public:
    MenuAction(const QString& label, QObject* parent);

    TriggeredSignal& triggered() { return triggered_; }

private:
    TriggeredSignal triggered_;
};
