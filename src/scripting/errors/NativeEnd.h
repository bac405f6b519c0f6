#pragma once

#include <QString>

#include <exception>

namespace Korvid {

class JavaScriptException;

/// A native cancellation, or a native object that had gone, which a script let pass: for the `JavaScriptException` that
/// carries it out again, an error of the same kind to hold inside, so that the callers that end quietly on it (as at
/// the close) still do; null for any other error. The transition into the script is marked in its stack (values.js).
std::exception_ptr NativeEndIn(const QString& stack);

/// What a native caller gets for a script's error, thrown or rejected: the error itself, or, when the script let a
/// native cancellation pass (its inner one, from `NativeEndIn`), a cancellation with the script's error inside, so that
/// every `IsCancellation` and every catch of a cancellation behind a script call takes it for what it is. A
/// cancellation that the script caught and replaced with an error of its own is that error.
std::exception_ptr ForNativeCaller(JavaScriptException error);

/// The type that marks a native error's transition into a script: that of a cancellation or of a gone object inside it,
/// such as one that work queued for the UI thread met, which `NativeEndIn` finds again; else the error's own.
QString TransitionTypeOf(const std::exception_ptr& error);

} // namespace Korvid
