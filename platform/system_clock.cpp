/*
 * Reads the local date and time through Qt; a pause blocks the calling thread.
 */
#include "platform/system_clock.h"

#include <thread>

QDate SystemClock::today() const { return QDate::currentDate(); }

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

void SystemClock::pause(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }
