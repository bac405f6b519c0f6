/*
 * Turns the loosely set properties of a layout into the Placement that the grid geometry works
 * with. NaN, empty texts and spans of 0 stand for unset; Resolve replaces them with the child's
 * font size or a default, except for spans, which stay empty. Alignment texts are parsed there and
 * not when they are set, so a wrong one throws during measuring.
 */
#include "ui/pages/frame/views/DynamicLayout.h"

#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "framework/support/Prelude.h"

#include <cmath>

namespace Korvid {

using namespace DynamicCollapseGeometry;

std::optional<Alignment> LayoutOptionsOrNull(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QString name = trimmed;
    // The suffix must match in case, the name before it need not: " centerAndExpand " gives
    // Center. "AndExpand" alone leaves an empty name, which matches nothing and throws.
    if (name.endsWith(u"AndExpand"))
        name.chop(9);
    static const QList<std::pair<QString, Alignment>> names{{u"Start"_s, Alignment::Start},
                                                            {u"Center"_s, Alignment::Center},
                                                            {u"End"_s, Alignment::End},
                                                            {u"Fill"_s, Alignment::Fill}};
    for (const auto& [candidate, alignment] : names) {
        if (name.compare(candidate, Qt::CaseInsensitive) == 0)
            return alignment;
    }
    throw FormatException(QStringLiteral("\"%1\" is no layout option.").arg(Excerpt(trimmed)));
}

std::optional<QMarginsF> DynamicLayout::Margin() const {
    const qreal sides[] = {leftMargin_, topMargin_, rightMargin_, bottomMargin_};
    if (std::all_of(std::begin(sides), std::end(sides), [](qreal side) { return std::isnan(side); }))
        return std::nullopt;
    // One set side is enough for a margin: left 8 with the others NaN gives 8, 0, 0, 0.
    const auto side = [](qreal value) { return std::isnan(value) ? 0.0 : value; };
    return QMarginsF(side(leftMargin_), side(topMargin_), side(rightMargin_), side(bottomMargin_));
}

// Writes the four sides before the single signal, so a listener never sees them half changed.
// Passing NaN unsets the margin again.
void DynamicLayout::SetMargins(qreal all) {
    thread_.Check();
    leftMargin_ = topMargin_ = rightMargin_ = bottomMargin_ = all;
    Q_EMIT changed();
}

Placement DynamicLayout::Resolve(qreal ownFontSize) const {
    // Negative spans count as none, just like 0.
    const auto span = [](int value) { return value > 0 ? std::optional(value) : std::nullopt; };
    return {.Row = row_,
            .Column = column_,
            .RowSpan = span(rowSpan_),
            .ColumnSpan = span(columnSpan_),
            .FontSize = std::isnan(fontSize_) ? ownFontSize : fontSize_,
            .Margin = Margin().value_or(QMarginsF()),
            .Horizontal = LayoutOptionsOrNull(horizontalOptions_).value_or(Alignment::Fill),
            .Vertical = LayoutOptionsOrNull(verticalOptions_).value_or(Alignment::Fill),
            .Opacity = std::isnan(opacity_) ? 1.0 : opacity_};
}

} // namespace Korvid
