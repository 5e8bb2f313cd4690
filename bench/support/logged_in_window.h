#pragma once

#include "app/MainApp.h"
#include "app/recording_seams.h"

#include <QTemporaryDir>

#include <memory>
#include <random>

// The real window over temporary folders, shown and logged in as the Sponsor administrator
// adm01 who has the sponsor SP01, for benchmarks that run the screens' own operations.
class LoggedInWindow {
public:
    LoggedInWindow();

    MainApp& app() { return *app_; }
    RecordingDialogs& dialogs() { return dialogs_; }

private:
    RecordingDialogs dialogs_;
    RecordingShell shell_;
    FixedClock clock_{QDate(2026, 3, 15)};
    std::mt19937_64 random_{20260315};
    QTemporaryDir program_dir_;
    QTemporaryDir documents_dir_;
    std::unique_ptr<MainApp> app_;
};
