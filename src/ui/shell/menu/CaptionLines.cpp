#include "ui/shell/menu/CaptionLines.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace Korvid {

namespace {

/// As wide as a label lays the line out, which is a little wider than its advance.
qreal LaidOutWidth(const QString& line, const QFont& font) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine laidOut = layout.createLine();
    laidOut.setLineWidth(std::numeric_limits<int>::max() / 2);
    layout.endLayout();
    return laidOut.naturalTextWidth();
}

} // namespace

QString CaptionLines::Fit(const QString& caption, const QFont& font, qreal width, int maxLines) {
    const QStringList words = caption.simplified().split(u' ', Qt::SkipEmptyParts);
    if (width <= 0 || words.isEmpty())
        return caption;
    // A label wraps again what it finds a hair too wide.
    const qreal room = std::floor(width);
    const auto fits = [&](const QString& line) { return LaidOutWidth(line, font) <= room; };
    const QFontMetricsF metrics(font);

    QStringList lines;
    for (const QString& word : words) {
        if (!lines.isEmpty() && fits(lines.last() + u' ' + word))
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    if (lines.size() > std::max(maxLines, 1)) {
        const qsizetype last = std::max(maxLines, 1) - 1;
        lines[last] = lines.mid(last).join(u' ');
        lines.resize(last + 1);
    }
    for (QString& line : lines) {
        // Elided to what a label would lay out, as far as the shorter advance runs.
        for (qreal elided = room; !fits(line) && elided > 0; --elided)
            line = metrics.elidedText(line, Qt::ElideRight, elided);
    }
    return lines.join(u'\n');
}

void CaptionLines::SetCaption(const QString& value) {
    thread_.Check();
    if (caption_ == value)
        return;
    caption_ = value;
    Q_EMIT settingsChanged();
}

void CaptionLines::SetFont(const QFont& value) {
    thread_.Check();
    if (font_ == value)
        return;
    font_ = value;
    Q_EMIT settingsChanged();
}

void CaptionLines::SetWidth(qreal value) {
    thread_.Check();
    if (width_ == value)
        return;
    width_ = value;
    Q_EMIT settingsChanged();
}

void CaptionLines::SetMaxLines(int value) {
    thread_.Check();
    if (maxLines_ == value)
        return;
    maxLines_ = value;
    Q_EMIT settingsChanged();
}

QString CaptionLines::Text() const {
    return Fit(caption_, font_, width_, maxLines_);
}

} // namespace Korvid
