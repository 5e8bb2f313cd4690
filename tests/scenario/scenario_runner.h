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

std::optional<ScenarioFailure> run_scenario(const ScenarioScript& script);
