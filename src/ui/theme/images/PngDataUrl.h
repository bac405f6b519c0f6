#pragma once

#include <QImage>
#include <QString>

namespace Korvid {

/// A drawing as a PNG in a data URL, which an `Image` shows without a provider; empty for a null image.
QString PngDataUrlOf(const QImage& image);

} // namespace Korvid
