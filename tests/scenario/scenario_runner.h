#pragma once

#include "scenario_script.h"

#include <QString>

// Runs one scenario file from a fresh start: empty home and program folders, the date
// 2026-03-15 and a seeded random generator. Answers nothing on success, else the failure line.
struct ScenarioFailure {
    int line = 0;
    QString expected;
    QString seen;
};

// With a keep folder, the scenario's Documents folder is copied into it afterwards, whether
// the scenario passed or not. With a home folder, which must not exist yet, the scenario's
// home is that folder instead of a temporary one, so the folders the screens show are the
// same on every run (pictures made by scenarios); it is left behind.
std::optional<ScenarioFailure> run_scenario(
    const ScenarioScript& script, const QString& keep_folder = QString(), const QString& home_folder = QString());
