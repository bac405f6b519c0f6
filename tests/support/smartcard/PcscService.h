#pragma once

#include <QString>

#include <chrono>

namespace Korvid::Testing {

/// Starts pcscd in the foreground unless a service answers, and ends it with the test program, also when the program
/// is killed. Throws, with what pcscd said, when no service answers in the end.
void EnsurePcscService();

/// Ends the service that EnsurePcscService started, if it did; false when no service of this program runs.
bool StopPcscService();

/// Waits until the service sees that reader with a card, or without one; false when it did not within `patience`.
bool WaitForCardState(const QString& reader, bool present, std::chrono::milliseconds patience);

} // namespace Korvid::Testing
