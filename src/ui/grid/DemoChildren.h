#pragma once

#include "ui/grid/GridInput.h"
#include "ui/grid/ResponsiveGridLayoutData.h"

#include <QColor>

namespace Korvid {

/// Two fixed samples of a tab's grid children, for trying the grid out by hand: three sections with their cards,
/// once as placed labels and once as the script would give them.
struct DemoChildren {
    /// A label of the placed sample: a section header or a card, with its height, its place in each class and a
    /// background of its own. A section's text starts 3 from the left, centred vertically; a card's is centred.
    struct Child {
        QString Text;
        qreal Height = 0;
        bool IsSection = false;
        ResponsiveGridLayoutData LayoutData;
        QColor Background;
        /// Where the text stands: `Qt::AlignLeft | Qt::AlignVCenter` for a section, `Qt::AlignCenter` for a card.
        Qt::Alignment TextAlignment;
        qreal TextInsetLeft = 0;
    };

    /// The labels in their order as children of the panel.
    static const QList<Child>& ChildrenDescription();
    /// The same sections as script input, with a fourth card in the last one.
    static const Korvid::InputData& InputData();
};

} // namespace Korvid
