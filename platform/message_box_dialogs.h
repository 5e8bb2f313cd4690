#pragma once

#include "app/dialogs.h"

class QMessageBox;
class QWidget;

// Modal message boxes and the file dialog over the main window.
class MessageBoxDialogs : public Dialogs {
public:
    void set_parent(QWidget* parent) { parent_ = parent; }

    void info(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text, const QString& detail) override;
    bool ask(const QString& title, const QString& text) override;
    QString choose_file(const QString& title, const QString& folder, const QString& filter) override;

private:
    QWidget* parent_ = nullptr;
};

// A box is only as wide as its text, and a window manager cuts a longer title ("Prior…sted.").
// This makes the box at least as wide as its title needs in the title bar: the title in the
// platform's title font made bold (never smaller than the box's own font), with room for the
// frame's buttons on both sides of a centred title. Call it before the box is shown.
void widen_to_title(QMessageBox& box);
