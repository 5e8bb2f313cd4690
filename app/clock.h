#pragma once

#include <QDate>
#include <QDateTime>

#include <chrono>

// The program's sense of time: the login date, date stamps and the wait between prints.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;
    virtual void pause(std::chrono::milliseconds duration) = 0;
};
