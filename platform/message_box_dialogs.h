#pragma once

#include "app/dialogs.h"

class QWidget;

// Modal message boxes and the file dialog over the main window. Every box is at least as
// wide as its title needs in a window manager's title bar, which would otherwise cut a title
// longer than the box's text ("Prior…sted.").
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
