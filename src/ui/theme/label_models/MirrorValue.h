#pragma once

#include "framework/observables/Observe.h"

namespace Korvid {

/// Copies a value of `source` into `target`, now and after each change, while the subscription lasts.
template <class Source, class Getter, class Target, class Setter>
Subscription MirrorValue(std::shared_ptr<Source> source, Getter get, Target* target, Setter set) {
    return Follow([source, get] { return ((*source).*get)(); },
                  [target, set](const auto& value) { (target->*set)(value); });
}

} // namespace Korvid
