#pragma once

#include "framework/observables/ChangeBatch.h"
#include "framework/observables/ObservableObject.h"

#include <QList>

#include <optional>

namespace Korvid {

/// An observable cursor over a list, for "previous" and "next" buttons. Owned by the UI thread.
///
/// Without a current item it cannot step, so its owner starts it with `MoveTo`.
template <class Item>
class GenericEnumerator final : public ObservableObject {
public:
    /// A cyclic cursor wraps around at both ends.
    GenericEnumerator(QList<Item> items, bool isCyclic, const std::optional<Item>& current = {}) : isCyclic_(isCyclic) {
        Update(std::move(items), current);
    }

    QList<Item> Items() const { return items_.Get(); }
    std::optional<Item> Current() const { return current_.Get(); }
    bool HasNext() const { return hasNext_.Get(); }
    bool HasPrevious() const { return hasPrevious_.Get(); }
    bool CurrentIndexEqualsFirstOne() const { return currentIndex_.Get() == 0; }
    bool CurrentIndexEqualsLastOne() const { return currentIndex_.Get() == Items().size() - 1; }

    /// Replaces the list and goes to `current` in it; to no item when that is absent or not in the list.
    void Update(QList<Item> items, const std::optional<Item>& current) {
        const ChangeBatch batch;
        const qsizetype index = current ? items.indexOf(*current) : NoIndex;
        items_.Set(std::move(items));
        SetCurrentIndex(index);
    }

    // These three tell whether the cursor could go there.

    bool MoveNext() { return HasNext() && MoveTo((currentIndex_.Get() + 1) % Items().size()); }
    bool MoveBack() {
        return HasPrevious() && MoveTo((CurrentIndexEqualsFirstOne() ? Items().size() : currentIndex_.Get()) - 1);
    }
    bool MoveTo(qsizetype index) {
        if (index < 0 || index >= Items().size())
            return false;
        SetCurrentIndex(index);
        return true;
    }

private:
    static constexpr qsizetype NoIndex = -1;

    void SetCurrentIndex(qsizetype index) {
        const ChangeBatch batch;
        const bool isOnItem = index != NoIndex;
        currentIndex_.Set(index);
        current_.Set(isOnItem ? std::optional(Items().at(index)) : std::nullopt);
        hasNext_.Set(isOnItem && (isCyclic_ || index < Items().size() - 1));
        hasPrevious_.Set(isOnItem && (isCyclic_ || index > 0));
    }

    const bool isCyclic_;
    /// Observed too: an update can put the current item at another place, which moves the ends but not `Current`.
    Observable<qsizetype> currentIndex_{NoIndex};
    Observable<QList<Item>> items_;
    Observable<std::optional<Item>> current_{PropertyIdentity(this, "Current")};
    Observable<bool> hasNext_{PropertyIdentity(this, "HasNext")};
    Observable<bool> hasPrevious_{PropertyIdentity(this, "HasPrevious")};
};

} // namespace Korvid
