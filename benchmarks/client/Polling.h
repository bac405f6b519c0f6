/*
 * Measures elapsed time and polls for conditions on the steady clock, which changes of the
 * system's time don't affect.
 */
#pragma once

#include "framework/errors/Exception.h"

#include <QThread>

#include <chrono>

namespace Korvid {

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Looks every two milliseconds until `condition` holds.
template <class Condition>
void WaitUntil(Condition condition, const char* what, std::chrono::milliseconds patience = std::chrono::minutes(1)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The condition is tested before the deadline, so one that already holds passes even with no
    // patience left.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw TimeoutException(u"No %1 within %2 s."_s.arg(QString::fromLatin1(what)).arg(patience.count() / 1000));
        QThread::msleep(2);
    }
}

} // namespace Korvid
