#pragma once

#include "app/MainApp.h"
#include "app/recording_seams.h"

#include <QTemporaryDir>

#include <memory>
#include <random>

// Velmora's window in fresh folders, shown offscreen and logged in as the Sponsor
// administrator "adm01", whose sponsor file holds the one sponsor "SP01".
class BenchWindow {
public:
    BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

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
