#pragma once

#include "framework/support/Equality.h"
#include "framework/support/FunctionRef.h"

#include <QList>

#include <algorithm>
#include <span>
#include <vector>

namespace Quillmark {

enum class ListAction { Remove, Move, Insert };

/// One step from an old list towards a new one. Its positions are those of the list as the steps before it left it.
struct ListStep {
    ListAction Action;
    qsizetype Index;
    /// A move is of one item. Inserted items have the same positions in the new list.
    qsizetype Count = 1;
    /// Where a moved item ends up.
    qsizetype Destination = 0;

    bool operator==(const ListStep&) const = default;
};

inline constexpr qsizetype NoMatch = -1;

/// For each new item the position of an equal old one, or `NoMatch`; no old item is used twice. Linear in time.
std::vector<qsizetype> MatchItems(std::span<const std::size_t> oldHashes, std::span<const std::size_t> newHashes,
                                  FunctionRef<bool(qsizetype oldIndex, qsizetype newIndex)> areEqual);

/// The removals, then the fewest moves, then the insertions that `matches` calls for. It takes n log n time.
std::vector<ListStep> PlanSteps(qsizetype oldCount, std::span<const qsizetype> matches);

template <class Range>
std::vector<std::size_t> HashesOf(const Range& items) {
    std::vector<std::size_t> hashes;
    hashes.reserve(std::size(items));
    for (const auto& item : items)
        hashes.push_back(HashOf(item));
    return hashes;
}

/// The steps that turn `oldItems` into `newItems`.
template <class T>
std::vector<ListStep> DiffLists(const QList<T>& oldItems, const QList<T>& newItems) {
    const auto areEqual = [&](qsizetype from, qsizetype to) { return IsSameValue(oldItems[from], newItems[to]); };
    return PlanSteps(oldItems.size(), MatchItems(HashesOf(oldItems), HashesOf(newItems), areEqual));
}

/// Takes `items` one step towards `newItems`, and returns those that the step concerned.
template <class T>
QList<T> ApplyStep(const ListStep& step, QList<T>& items, const QList<T>& newItems) {
    const QList<T>& origin = step.Action == ListAction::Insert ? newItems : items;
    const QList<T> concerned = origin.sliced(step.Index, step.Count);
    if (step.Action == ListAction::Remove) {
        items.remove(step.Index, step.Count);
    } else if (step.Action == ListAction::Move) {
        items.move(step.Index, step.Destination);
    } else {
        items.insert(step.Index, step.Count, concerned.first());
        std::copy(concerned.begin(), concerned.end(), items.begin() + step.Index);
    }
    return concerned;
}

} // namespace Quillmark
