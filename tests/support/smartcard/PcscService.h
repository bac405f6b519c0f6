#pragma once

#include <QString>

#include <chrono>

namespace Korvid::Testing {

/// Starts a PC/SC service of this program's own, with vpcd's two virtual readers, unless it answers already, and ends
/// it with the program, also when the program is killed. Throws, with what the service said, when it does not answer
/// in the end.
///
/// The service lives in a folder of its own: its socket (which the card library finds through PCSCLITE_CSOCK_NAME),
/// its readers' configuration with their ports, and its log. Where that variable names a socket, as a scenario sets
/// it for its card programs and its client, the service is the one in that socket's folder; otherwise the folder is a
/// fresh one of this program's. So programs that run at once never meet in a reader or a service, and a service of the
/// machine is never used.
void EnsurePcscService();

/// Ends the service that EnsurePcscService started, if it did; false when no service of this program runs.
bool StopPcscService();

/// The port at which the service's virtual reader `reader` (0 or 1) takes a card.
int VirtualReaderPort(int reader);

/// Waits until the service sees that reader with a card, or without one; false when it did not within `patience`.
bool WaitForCardState(const QString& reader, bool present, std::chrono::milliseconds patience);

} // namespace Korvid::Testing
