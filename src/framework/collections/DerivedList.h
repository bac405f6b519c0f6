#pragma once

#include "framework/collections/ItemMapper.h"
#include "framework/observables/Derived.h"

namespace Quillmark {

/// A derived list with one item per source item, kept across changes as `ItemMapper::Map` describes. It belongs to the
/// thread that created it.
template <class Item>
class DerivedList : public Derived<QList<Item>> {
public:
    /// `sources()` returns the source list, and `convert(source)` the item for one of them.
    template <class Sources, class Convert>
    DerivedList(Sources sources, Convert convert)
        : Derived<QList<Item>>([this, sources, convert] { return mapper_.template Map<Item>(sources(), convert); }) {}

private:
    ItemMapper mapper_;
};

} // namespace Quillmark
