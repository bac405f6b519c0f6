#include "ui/edits/frame/EditFrameGeometry.h"

#include "framework/support/Prelude.h"

#include <QChar>

namespace Korvid {

namespace {

constexpr QChar Ellipsis(0x2026);

// Captions keep one unit off the line's outer edge, as the input's text does.
constexpr qreal CaptionInset = 1;

} // namespace

QRectF EditFrameGeometry::FitText(QString& text, qreal maxWidth, qreal pixelSize, Measure measure) {
    const QRectF whole = measure(text, pixelSize);
    if (whole.width() <= maxWidth || text.size() <= 1)
        return whole;
    // Cutting the caption after `kept` characters, without the white space before the cut, gives the candidates in
    // the order a cut of one character at a time would try them; their widths grow with `kept`, so the longest that
    // fits is found by halving, which a caption of thousands of characters needs to stay within a frame's paint.
    const QString original = text;
    const auto candidate = [&original](qsizetype kept) {
        // A cut never parts the two halves of a surrogate pair.
        if (kept > 0 && original[kept - 1].isHighSurrogate())
            --kept;
        QStringView head = QStringView(original).left(kept);
        while (!head.isEmpty() && head.back().isSpace())
            head.chop(1);
        return head.toString() + Ellipsis;
    };
    // The ellipsis alone is what is left when nothing longer fits.
    qsizetype fitting = 0;
    QRectF fittingBounds;
    qsizetype low = 1;
    qsizetype high = original.size() - 2;
    while (low <= high) {
        const qsizetype kept = low + (high - low) / 2;
        const QRectF bounds = measure(candidate(kept), pixelSize);
        if (bounds.width() <= maxWidth) {
            fitting = kept;
            fittingBounds = bounds;
            low = kept + 1;
        } else {
            high = kept - 1;
        }
    }
    text = candidate(fitting);
    return fitting > 0 ? fittingBounds : measure(text, pixelSize);
}

EditFrameGeometry EditFrameGeometry::Compute(const Input& input, Measure measure) {
    const Thickness& margin = input.BorderMargin;
    const Thickness& padding = input.BorderPadding;
    const qreal progress = std::clamp(input.Progress, 0.0, 1.0);

    EditFrameGeometry geometry;
    geometry.StrokeWidth = input.BorderWidth;
    geometry.Radius = input.CornerRadius;
    const qreal half = input.BorderWidth / 2;
    geometry.Border =
        QRectF(QPointF(margin.Left + half, margin.Top + half),
               QPointF(input.Size.width() - margin.Right - half, input.Size.height() - margin.Bottom - half));
    geometry.GapFillAlpha = int(progress * 255);

    geometry.HasCaption = HasText(input.Text);
    if (!geometry.HasCaption)
        return geometry;

    const qreal maxWidth =
        input.Size.width() - margin.Left - margin.Right - padding.Left - padding.Right - 2 * CaptionInset;
    const QPointF inFrame(padding.Left + margin.Left + CaptionInset, padding.Top + margin.Top + CaptionInset);

    // On the line, the middle of the caption's x-height sits on the middle of a line one unit wide.
    const qreal sizeOn = input.FontSizeOnBorder;
    QString onBorderText = input.Text;
    const qreal widthOn = FitText(onBorderText, maxWidth, sizeOn, measure).width();
    const qreal xHeight = measure(u"x"_s, sizeOn).height();
    const QPointF onBorder(inFrame.x(),
                           std::max(0.0, margin.Top + CaptionInset / 2 - xHeight / 2 - (sizeOn - xHeight)));

    geometry.CaptionPixelSize = sizeOn + (input.FontSizeInFrame - sizeOn) * progress;
    geometry.Caption = input.Text;
    FitText(geometry.Caption, maxWidth, geometry.CaptionPixelSize, measure);
    geometry.CaptionPosition = onBorder + (inFrame - onBorder) * progress;

    // The gap reaches from the caption's top down by its size, so that it cuts the line wherever the margin puts it: to
    // the size itself, taken as a height from the top, it would cut nothing under a caption that a large margin sets
    // lower than that.
    geometry.Gap = QRectF(QPointF(onBorder.x() - input.GapPadding, onBorder.y()),
                          QPointF(onBorder.x() + widthOn + input.GapPadding, onBorder.y() + sizeOn));
    return geometry;
}

} // namespace Korvid
