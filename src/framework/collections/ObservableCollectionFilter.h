#pragma once

#include "framework/collections/DerivedList.h"
#include "framework/observables/Untracked.h"

namespace Quillmark {

/// A derived list that converts each source item once, whatever the conversion reads, and leaves out those that
/// convert to an empty value. It follows every change of its source, moves, replacements, repeated items and resets
/// included, and places an item that follows left-out ones after the shown ones before it. It belongs to the thread
/// that created it.
template <class Item>
class ObservableCollectionFilter : public Derived<QList<Item>> {
public:
    template <class Sources, class Filter>
    ObservableCollectionFilter(Sources sources, Filter filter)
        : Derived<QList<Item>>([this, sources, filter] {
              auto items = mapper_.template Map<Item>(sources(), [&](const auto& source) {
                  const Untracked untracked;
                  return filter(source);
              });
              items.removeAll(Item());
              return items;
          }) {}

private:
    ItemMapper mapper_;
};

} // namespace Quillmark
