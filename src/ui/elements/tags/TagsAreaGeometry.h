#pragma once

#include <QList>
#include <QRectF>

#include <optional>

namespace Korvid {

/// One row of tags that is cut at the right edge: the tags from the left, each followed by the spacing, up to and
/// including the first that does not fit, and a fading cover over the end of the row when one does not fit.
struct TagsAreaGeometry {
    /// `sizes` are the tags' natural sizes; the cover is `overlayWidth` wide and reaches `overlayOffset` past the edge.
    static TagsAreaGeometry Compute(const QList<QSizeF>& sizes, qreal spacing, qreal availableWidth, qreal overlayWidth,
                                    qreal overlayOffset);

    QList<QRectF> Bounds;
    /// Where the cover lies; nothing while all tags fit.
    std::optional<QRectF> Overlay;
    /// At most the available width.
    QSizeF ImplicitSize;
};

} // namespace Korvid
