#pragma once

#include <memory>

namespace Korvid {

/// What a tap on a row of an option list chooses. A render or a load may replace the edit's options while the list is
/// shown, so the row's option may be gone: the row then stands for its value, and the option that carries that value
/// now is chosen. Without one the tap chooses nothing, and the list stays open to show what is offered now, so that
/// the user sees the choice was not taken.
template <class Option, class IsOffered, class FindByValue>
std::shared_ptr<Option> OfferedOption(const std::shared_ptr<Option>& tapped, IsOffered&& isOffered,
                                      FindByValue&& findByValue) {
    if (!tapped || isOffered(tapped))
        return tapped;
    return findByValue(*tapped);
}

} // namespace Korvid
