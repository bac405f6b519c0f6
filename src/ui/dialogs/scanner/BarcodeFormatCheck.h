#pragma once

#include "platform/images/CodeFormat.h"

#include <QString>

#include <optional>

namespace Korvid {

/// Why a decoded code cannot be right for its format, such as a wrong check digit: the writer of the barcode library
/// refuses its checksum or contents. Nothing when the code may stand, also when the writer cannot draw the format.
std::optional<QString> BarcodeFormatProblem(const QString& code, CodeFormat format);

} // namespace Korvid
