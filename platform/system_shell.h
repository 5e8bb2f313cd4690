#pragma once

#include "app/shell.h"

#include <QObject>

#include <chrono>

class QWidget;

// How long the shell waits for the tools it starts.
struct ShellLimits {
    // lp hands the file to the print service and ends; one that does not is a failure.
    std::chrono::milliseconds print{std::chrono::seconds(20)};
    // xdg-mime only answers a question.
    std::chrono::milliseconds query{std::chrono::seconds(10)};
    // The viewer and mail openers end at once or stay until the user closes the program
    // they started: one still running after this long has handed the request on.
    std::chrono::milliseconds hand_over{std::chrono::seconds(5)};
};

// Linux: printing goes to the default CUPS printer through lp, waited for; viewing first
// asks xdg-mime whether an application opens PDF files; a message goes to the mail program
// through xdg-email. Every tool is started with an argument list, never through a shell.
// Windows: the "print" and "open" verbs of the file's default application, and the mail
// program through Simple MAPI, else a mailto: link.
class SystemShell : public Shell {
public:
    explicit SystemShell(ShellLimits limits = {}) : limits_(limits) {}

    void print(const QString& path) override;
    void open(const QString& path) override;
    ComposedMessage compose(const MailMessage& message) override;

    // The window a mail program's dialog belongs to.
    void set_window(QWidget* window) { window_ = window; }

private:
    ShellLimits limits_;
    QWidget* window_ = nullptr;
    // The openers still waiting for the program they started.
    QObject waiting_openers_;
};
