#pragma once

#include <QString>

// Every message box the program shows goes through here, so tests can read and answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void info(const QString& title, const QString& text) = 0;
    virtual void error(const QString& title, const QString& text, const QString& detail) = 0;
    virtual bool ask(const QString& title, const QString& text) = 0;
};
