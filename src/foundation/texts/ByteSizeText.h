#pragma once

#include <QString>

#include <optional>

namespace Korvid {

/// A number of bytes in decimal units, in the application's language, with at most two decimals: "2.5 MB", "999 B",
/// and "0 b" for nothing or an unknown size.
QString ByteSizeText(std::optional<qint64> bytes);

} // namespace Korvid
