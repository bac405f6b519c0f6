#pragma once

#include "framework/support/Prelude.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace Korvid::CrashSymbols {

/// The frames of a crashed process, innermost first, one line each: "#3 0x7f12a40b1c2d in Function() at file.cpp:42
/// (libmodule.so+0x1c2d)", with as much as the modules' symbols and debug information tell. `memoryMap` is the
/// process's map in the form of /proc/PID/maps. The modules are read from the disk; one changed after `crashTime`
/// (seconds since 1970) is not that of the crash, and names nothing. Any thread.
QStringList Describe(const std::vector<quintptr>& frames, const QByteArray& memoryMap, qint64 crashTime);

} // namespace Korvid::CrashSymbols
