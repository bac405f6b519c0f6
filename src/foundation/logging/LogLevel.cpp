/*
 * Converts log levels to names and back, using each level's numeric value as its index into one
 * table.
 */
#include "foundation/logging/LogLevel.h"

#include <array>

namespace Korvid {

namespace {

// The order must match the enumerators of LogLevel.
constexpr std::array Names{"Trace", "Debug", "Info", "Warn", "Error", "Fatal"};

} // namespace

QString ToString(LogLevel level) {
    return Names.at(static_cast<std::size_t>(level));
}

std::optional<LogLevel> ParseLogLevel(const QString& text) {
    const QString wanted = text.trimmed();
    for (std::size_t index = 0; index < Names.size(); ++index) {
        // Both " warn " and "3" give LogLevel::Warn.
        if (wanted.compare(Names[index], Qt::CaseInsensitive) == 0 || wanted == QString::number(index))
            return static_cast<LogLevel>(index);
    }
    return std::nullopt;
}

} // namespace Korvid
