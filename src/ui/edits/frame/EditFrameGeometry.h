#pragma once

#include "framework/support/FunctionRef.h"
#include "ui/theme/device/Thickness.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace Korvid {

/// Where the painted frame of an edit draws its line and its caption: inside the frame at the larger size, on the top
/// line at the smaller one in a gap cut into the line, or anywhere between while the caption moves. All lengths are in
/// item units.
struct EditFrameGeometry {
    struct Input {
        QSizeF Size;
        qreal BorderWidth = 0;
        qreal CornerRadius = 0;
        /// From the item's edges to the outer edge of the line.
        Thickness BorderMargin;
        /// From the outer edge of the line to the caption inside the frame.
        Thickness BorderPadding;
        /// Widens the gap on each side of the caption on the line.
        qreal GapPadding = 0;
        qreal FontSizeInFrame = 0;
        qreal FontSizeOnBorder = 0;
        /// 1 puts the caption inside the frame, 0 on the line.
        qreal Progress = 1;
        QString Text;
    };

    /// The tight bounds of a text at a pixel size, relative to its origin on the baseline.
    using Measure = Quillmark::FunctionRef<QRectF(const QString& text, qreal pixelSize)>;

    static EditFrameGeometry Compute(const Input& input, Measure measure);

    /// Shortens `text` to its longest start that, without trailing white space and followed by an ellipsis, is no wider
    /// than `maxWidth`, or to the ellipsis alone; a text of one character stays whole. Returns the bounds of what is
    /// left. It measures some log2 of the text's length candidates.
    static QRectF FitText(QString& text, qreal maxWidth, qreal pixelSize, Measure measure);

    /// Whether a caption is drawn: `Text` is not blank.
    static bool HasText(const QString& text) { return !text.trimmed().isEmpty(); }

    /// The centre line of the border.
    QRectF Border;
    qreal Radius = 0;
    qreal StrokeWidth = 0;
    /// The alpha, 0 to 255, of the copy of the line that closes the gap: opaque inside the frame, none on the line.
    int GapFillAlpha = 255;

    /// The rest is set only for a caption.
    bool HasCaption = false;
    /// Fitted to the width at the current size.
    QString Caption;
    qreal CaptionPixelSize = 0;
    /// The top left of the caption's box; its baseline lies `CaptionPixelSize` below.
    QPointF CaptionPosition;
    /// What is cut out of the line for the caption on it, fitted at its size there.
    QRectF Gap;
};

} // namespace Korvid
