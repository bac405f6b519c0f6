#pragma once

#include <QImage>

class QIODevice;

namespace Korvid {

struct ImageRequest;

/// Decodes vector and raster images, telling them apart by their content. Any thread may use it.
namespace ImageRenderer {

/// The image at `size`, or at its own for an empty one, upright and tinted. A raster image is never enlarged.
/// Content that is no image is logged and gives one transparent pixel.
QImage Render(QIODevice& content, const ImageRequest& request, QSize size);

/// The image's own size; empty for content that is no image.
QSize NaturalSize(QIODevice& content);

} // namespace ImageRenderer

} // namespace Korvid
