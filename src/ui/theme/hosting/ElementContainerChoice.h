#pragma once

#include "ui/theme/application/QmlEnum.h"

#include <optional>

namespace Korvid {

/// The frames that a list puts around its elements. Sections have none.
enum class ElementContainerKind { Plain, Card, WithLine };
QML_ENUM(ElementContainerKind, Plain, Card, WithLine)

/// What an element may say about its frame.
struct ElementContainerWish {
    bool WrapInContainer = true;
    bool NoPadding = false;
};

/// The frame that one element gets.
struct ElementContainerChoice {
    /// `usual` is the frame of the list's elements that have no wish.
    static ElementContainerChoice For(ElementContainerKind usual, std::optional<ElementContainerWish> wish);

    ElementContainerKind Kind = ElementContainerKind::Plain;
    bool NoPadding = false;

    bool operator==(const ElementContainerChoice&) const = default;
};

} // namespace Korvid
