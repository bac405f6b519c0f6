/*
 * Settles one element's frame from the list's usual frame and the element's own wish.
 */
#include "ui/theme/hosting/ElementContainerChoice.h"

namespace Korvid {

ElementContainerChoice ElementContainerChoice::For(ElementContainerKind usual,
                                                   std::optional<ElementContainerWish> wish) {
    // Where WithLine is usual, a wish to be wrapped changes nothing, and its NoPadding is dropped.
    if (!wish || (wish->WrapInContainer && usual == ElementContainerKind::WithLine))
        return {usual};
    return {wish->WrapInContainer ? ElementContainerKind::Card : ElementContainerKind::Plain, wish->NoPadding};
}

} // namespace Korvid
