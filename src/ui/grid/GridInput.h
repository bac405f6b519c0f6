#pragma once

#include "scripting/objects/Layout.h"

#include <QList>
#include <QVariant>

#include <array>

namespace Korvid {

/// A card as a sample of grid input gives it: what it shows and one script position per width class (S, M, L).
struct CustomElement {
    QVariant Content;
    std::array<LayoutPosition, 3> LayoutPositions{LayoutPosition::Empty(), LayoutPosition::Empty(),
                                                  LayoutPosition::Empty()};

    QString ToString() const { return Format("CustomElement: {{Content={} }}", Content.toString()); }
};

/// A section of sample grid input with its cards in order.
struct Section {
    QVariant Content;
    QList<CustomElement> CustomElements;
};

/// The sections of one sample tab.
struct InputData {
    QList<Section> Sections;
};

} // namespace Korvid
