#pragma once

#include <QString>

#include <optional>

namespace Korvid {

enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal };

QString ToString(LogLevel level);

/// Reads a level's name, in any letter case, or its number.
std::optional<LogLevel> ParseLogLevel(const QString& text);

} // namespace Korvid
