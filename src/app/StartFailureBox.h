#pragma once

#include <QString>

namespace Korvid {

/// Tells the user why the client could not start, in a message box of the desktop's, and returns once it is closed.
/// It is for the failures before the window exists, which would otherwise reach only the standard error output that a
/// start from the desktop never shows. Where nobody can see a window (the offscreen platform of a background run or
/// a test), it returns at once. UI thread, before the event loop runs.
void ShowStartFailure(const QString& message);

} // namespace Korvid
