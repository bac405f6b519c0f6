#pragma once

#include "framework/tasks/Cancellation.h"

// Cancellation that leaves a trace in the log, for finding out who ended an operation.
namespace Korvid {

/// Cancels, then logs the call stack at Trace, also when a callback throws. Every callback runs before the first
/// failure is thrown: there is no form that stops at it, since a callback left unrun may be the one that ends a wait.
void CancelWithStack(const CancellationSource& source);

/// CancellationToken::Register, with a line in the log now and another when the token is cancelled.
CancellationRegistration RegisterWithIdentifier(const CancellationToken& token, const QString& identifier,
                                                UniqueFunction<void()> callback = {});

/// The same for CancellationToken::RegisterOnCurrentThread.
CancellationRegistration RegisterWithIdentifierOnCurrentThread(const CancellationToken& token,
                                                               const QString& identifier,
                                                               UniqueFunction<void()> callback);

} // namespace Korvid
