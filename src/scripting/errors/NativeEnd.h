#pragma once

#include <QString>

#include <exception>

namespace Korvid {

/// A native cancellation, or a native object that had gone, which a script let pass: for the `JavaScriptException` that
/// carries it out again, an error of the same kind to hold inside, so that the callers that end quietly on it (as at
/// the close) still do; null for any other error. The transition into the script is marked in its stack (values.js).
std::exception_ptr NativeEndIn(const QString& stack);

/// The type that marks a native error's transition into a script: that of a cancellation or of a gone object inside it,
/// such as one that work queued for the UI thread met, which `NativeEndIn` finds again; else the error's own.
QString TransitionTypeOf(const std::exception_ptr& error);

} // namespace Korvid
