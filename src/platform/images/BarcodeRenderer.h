#pragma once

#include "platform/images/CodeFormat.h"

#include <QImage>

namespace Korvid {

/// Draws `code` in black on a transparent image of at least `size`, centred and in whole pixels per module so that it
/// scans. Throws ArgumentException for a code that the format cannot carry. Any thread.
QImage RenderBarcode(const QString& code, CodeFormat format, QSize size);

} // namespace Korvid
