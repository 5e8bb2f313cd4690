/*
 * Declares the Clock that answers from the computer's real time.
 */
#pragma once

#include "app/clock.h"

class SystemClock : public Clock {
public:
    QDate today() const override;
    QDateTime now() const override;
    void pause(std::chrono::milliseconds duration) override;
};
