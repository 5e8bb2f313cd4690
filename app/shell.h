#pragma once

#include <QString>

// Hands a finished report to the system's printer or viewer.
// Both throw std::runtime_error when the request cannot be made.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void print(const QString& path) = 0;
    virtual void open(const QString& path) = 0;
};
