#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One line of a scenario file: the command, its arguments and, for put and expect-file,
// the lines between the two markers.
struct ScenarioStep {
    int line = 0;
    QString command;
    QStringList arguments;
    std::optional<QString> content;
};

struct ScenarioScript {
    std::vector<ScenarioStep> steps;
    QString error;   // a line the reader could not understand
    int error_line = 0;
};

ScenarioScript read_scenario(const QString& text);
