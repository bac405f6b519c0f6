#include "ui/elements/contact/ContactGeometry.h"

#include <algorithm>

namespace Korvid::ContactGeometry {
namespace {

/// The buttons that share a column in the small form; an odd last one stands alone.
qsizetype PairedCount(const QList<ButtonSize>& buttons) {
    return buttons.size() / 2 * 2;
}

qreal PairWidth(const QList<ButtonSize>& buttons, qsizetype first) {
    return std::max(buttons[first].SmallWidth, buttons[first + 1].SmallWidth);
}

} // namespace

// The minimum width is the room that Arrange takes for the small form: each pair as wide as its wider icon, and an odd
// button, which stands last, as wide as it is with its caption. A minimum summed from the icons alone would leave that
// last button less room than it is placed in.
ActionsMeasure Measure(const QList<ButtonSize>& buttons) {
    ActionsMeasure measure;
    const qsizetype paired = PairedCount(buttons);
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        measure.OneRowWidth += SeparatorSize + buttons[index].LargeWidth;
        measure.Height = std::max(measure.Height, buttons[index].LargeHeight);
        if (index >= paired)
            measure.MinimumWidth += SeparatorSize + buttons[index].LargeWidth;
        else if (index % 2 == 0)
            measure.MinimumWidth += SeparatorSize + PairWidth(buttons, index);
    }
    return measure;
}

qreal ActionsWidth(qreal contactWidth, const ActionsMeasure& measure) {
    const qreal wanted = contactWidth >= WideContactWidth ? measure.OneRowWidth : measure.MinimumWidth;
    return std::clamp(wanted, 0.0, std::max(contactWidth, 0.0));
}

ActionsArrangement Arrange(const QList<ButtonSize>& buttons, QSizeF size) {
    ActionsArrangement arrangement;
    const qreal height = size.height();
    qreal x = 0;
    const auto column = [&](qreal width) {
        arrangement.Separators.append(QRectF(x, 0, SeparatorSize, height));
        x += SeparatorSize;
        const QRectF bounds(x, 0, width, height);
        x += width;
        return bounds;
    };
    if (size.width() >= Measure(buttons).OneRowWidth) {
        for (const ButtonSize& button : buttons)
            arrangement.Buttons.append({column(button.LargeWidth), true});
        return arrangement;
    }
    const qsizetype paired = PairedCount(buttons);
    const qreal upperHeight = std::floor(height / 2);
    for (qsizetype index = 0; index < paired; index += 2) {
        const QRectF bounds = column(PairWidth(buttons, index));
        arrangement.Buttons.append({QRectF(bounds.x(), 0, bounds.width(), upperHeight), false});
        arrangement.Separators.append(QRectF(bounds.x(), upperHeight, bounds.width(), SeparatorSize));
        const qreal lowerTop = upperHeight + SeparatorSize;
        arrangement.Buttons.append({QRectF(bounds.x(), lowerTop, bounds.width(), height - lowerTop), false});
    }
    if (paired < buttons.size())
        arrangement.Buttons.append({column(buttons.last().LargeWidth), true});
    return arrangement;
}

} // namespace Korvid::ContactGeometry
