/*
 * Keeps one text layout, rebuilt when content, style or width changes, and paints it with an
 * ellipsis where the text is cut. Every property signal leads to Restyle, which sets the text and
 * formats, measures the natural width and then calls Wrap. A change of width alone needs only
 * Wrap. paint draws whatever the latest LayOut left in layout_, so the pass at the real width has
 * to come last.
 */
#include "ui/theme/text/HighlightedText.h"

#include "ui/theme/text/HighlightBehaviorUtility.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace Korvid {
namespace {

constexpr qreal Unlimited = 1e6;
constexpr QChar Ellipsis = u'…';

} // namespace

HighlightedText::HighlightedText(QQuickItem* parent) : QQuickPaintedItem(parent) {
    for (const auto signal :
         {&HighlightedText::contentChanged, &HighlightedText::fontChanged, &HighlightedText::styleChanged})
        connect(this, signal, this, &HighlightedText::Restyle);
}

void HighlightedText::componentComplete() {
    thread_.Check();
    QQuickPaintedItem::componentComplete();
    Restyle();
}

void HighlightedText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    thread_.Check();
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A new height does not affect line breaks, and Wrap itself changes the implicit height, so
    // only the width counts.
    if (isComponentComplete() && newGeometry.width() != oldGeometry.width())
        Wrap();
}

void HighlightedText::Restyle() {
    // Properties set during creation signal one by one; componentComplete does the work for all of
    // them once.
    if (!isComponentComplete())
        return;
    QTextCharFormat format;
    format.setFont(highlightFont_);
    format.setForeground(highlightColor_);
    format.setBackground(highlightBackground_);

    QList<QTextLayout::FormatRange> ranges;
    if (!searchText_.isEmpty()) {
        // An explicit pattern wins over both search modes, but it too applies only while the
        // search text is not empty.
        const QString pattern = !pattern_.isEmpty() ? pattern_
                                : isLiteralSearch_  ? QRegularExpression::escape(searchText_)
                                                    : HighlightBehaviorUtility::PhraseOrWordsPattern(searchText_);
        for (const auto& span : HighlightBehaviorUtility::Highlight(text_, pattern))
            ranges.append({int(span.Start), int(span.Length), format});
    }

    QTextOption option;
    option.setWrapMode(maximumLineCount_ == 1 ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    // QTextLayout breaks lines at the line separator, not at '\n'. One character replaces one, so
    // the spans found in text_ still fit.
    layout_.setText(QString(text_).replace(u'\n', QChar::LineSeparator));
    layout_.setFont(font_);
    layout_.setTextOption(option);
    layout_.setFormats(ranges);
    setImplicitWidth(std::ceil(LayOut(Unlimited).width()));
    Wrap();
}

void HighlightedText::Wrap() {
    setImplicitHeight(std::ceil(LayOut(width() > 0 ? width() : Unlimited).height()));
    update();
}

QSizeF HighlightedText::LayOut(qreal lineWidth) {
    QSizeF size(0, 0);
    layout_.beginLayout();
    while (layout_.lineCount() < maximumLineCount_) {
        QTextLine line = layout_.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        // With a limit of 2, a second line from 20 with 15 characters ends at 35; in a text of 50
        // it is cut, and is broken again narrower to leave room for the ellipsis.
        const bool isCut =
            layout_.lineCount() == maximumLineCount_ && line.textStart() + line.textLength() < layout_.text().size();
        if (isCut)
            line.setLineWidth(lineWidth - QFontMetricsF(font_).horizontalAdvance(Ellipsis));
        line.setPosition({0, size.height()});
        size = {std::max(size.width(), line.naturalTextWidth()), size.height() + line.height()};
    }
    layout_.endLayout();
    return size;
}

void HighlightedText::paint(QPainter* painter) {
    if (layout_.lineCount() == 0)
        return;
    painter->setPen(color_);
    layout_.draw(painter, {});
    const QTextLine last = layout_.lineAt(layout_.lineCount() - 1);
    if (last.textStart() + last.textLength() < layout_.text().size()) {
        painter->setFont(font_);
        painter->drawText(QPointF(last.naturalTextWidth(), last.y() + last.ascent()), Ellipsis);
    }
}

} // namespace Korvid
