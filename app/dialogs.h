#pragma once

#include <QString>

// Every message box and file dialog the program shows goes through here, so tests can read
// and answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void info(const QString& title, const QString& text) = 0;
    virtual void error(const QString& title, const QString& text, const QString& detail) = 0;
    virtual bool ask(const QString& title, const QString& text) = 0;
    // The file the user picks in a dialog opened in the folder that lists the files the
    // filter names ("CSV files (*.csv)"); empty when the user cancels.
    virtual QString choose_file(const QString& title, const QString& folder, const QString& filter) = 0;
};
