#pragma once

#include <QString>

#include <exception>

// The assign error box of a failure while the groups are formed and saved: its text, and the
// detail area's account of where it failed and how.
struct AssignErrorBox {
    QString title;
    QString text;
    QString detail;
};

AssignErrorBox assign_error_box(const std::exception& failure, const QString& step);
