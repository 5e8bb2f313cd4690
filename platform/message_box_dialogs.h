#pragma once

#include "app/dialogs.h"

class QWidget;

// Modal message boxes over the main window.
class MessageBoxDialogs : public Dialogs {
public:
    void set_parent(QWidget* parent) { parent_ = parent; }

    void info(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text, const QString& detail) override;
    bool ask(const QString& title, const QString& text) override;

private:
    QWidget* parent_ = nullptr;
};
