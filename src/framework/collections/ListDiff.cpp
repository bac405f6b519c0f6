#include "framework/collections/ListDiff.h"

#include <QHash>

#include <algorithm>

namespace Quillmark {
namespace {

/// Counters in a row, of which any leading part can be summed in logarithmic time (a Fenwick tree).
class PrefixSums {
public:
    explicit PrefixSums(qsizetype size) : tree_(size + 1) {}

    void Add(qsizetype index, qsizetype amount) {
        for (++index; index < std::ssize(tree_); index += index & -index)
            tree_[index] += amount;
    }

    qsizetype SumOfFirst(qsizetype count) const {
        qsizetype sum = 0;
        for (; count > 0; count -= count & -count)
            sum += tree_[count];
        return sum;
    }

private:
    std::vector<qsizetype> tree_;
};

/// Marks a longest increasing subsequence of `values`.
std::vector<bool> MarkLongestIncreasing(std::span<const qsizetype> values) {
    std::vector<qsizetype> lastOfLength;
    std::vector<qsizetype> predecessor(values.size());
    for (qsizetype index = 0; index < std::ssize(values); ++index) {
        const auto place =
            std::ranges::lower_bound(lastOfLength, values[index], {}, [&](qsizetype last) { return values[last]; });
        predecessor[index] = place == lastOfLength.begin() ? NoMatch : *(place - 1);
        if (place == lastOfLength.end())
            lastOfLength.push_back(index);
        else
            *place = index;
    }
    std::vector<bool> marked(values.size());
    for (qsizetype index = values.empty() ? NoMatch : lastOfLength.back(); index != NoMatch; index = predecessor[index])
        marked[index] = true;
    return marked;
}

/// From the back, so that the positions are still those of the old list.
void PlanRemovals(const std::vector<bool>& isKept, std::vector<ListStep>& steps) {
    for (qsizetype end = std::ssize(isKept); end > 0;) {
        qsizetype start = end;
        while (start > 0 && !isKept[start - 1])
            --start;
        if (start < end)
            steps.push_back({ListAction::Remove, start, end - start});
        end = start - 1;
    }
}

/// `kept` has the old positions of the remaining items, in their new order. The most that are in order already stay;
/// each other one moves behind its new predecessor.
void PlanMoves(qsizetype oldCount, std::span<const qsizetype> kept, std::vector<ListStep>& steps) {
    if (std::ranges::is_sorted(kept))
        return;
    const std::vector<bool> stays = MarkLongestIncreasing(kept);
    // Group 0 is the front of the list; group p + 1 is the item of old position p and those that were moved behind it.
    PrefixSums groupSizes(oldCount + 1);
    for (const qsizetype position : kept)
        groupSizes.Add(position + 1, 1);
    qsizetype group = 0;
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const qsizetype ownGroup = kept[index] + 1;
        if (stays[index]) {
            group = ownGroup;
            continue;
        }
        const qsizetype from = groupSizes.SumOfFirst(ownGroup);
        groupSizes.Add(ownGroup, -1);
        steps.push_back({ListAction::Move, from, 1, groupSizes.SumOfFirst(group + 1)});
        groupSizes.Add(group, 1);
    }
}

void PlanInsertions(std::span<const qsizetype> matches, std::vector<ListStep>& steps) {
    for (qsizetype index = 0; index < std::ssize(matches); ++index) {
        if (matches[index] != NoMatch)
            continue;
        if (index > 0 && matches[index - 1] == NoMatch)
            ++steps.back().Count;
        else
            steps.push_back({ListAction::Insert, index});
    }
}

} // namespace

std::vector<qsizetype> MatchItems(std::span<const std::size_t> oldHashes, std::span<const std::size_t> newHashes,
                                  FunctionRef<bool(qsizetype, qsizetype)> areEqual) {
    std::vector<qsizetype> matches(newHashes.size(), NoMatch);

    // Most changes leave both ends alone. Pairing those first also keeps repeated items in their places.
    qsizetype start = 0;
    qsizetype oldEnd = std::ssize(oldHashes);
    qsizetype newEnd = std::ssize(newHashes);
    for (; start < oldEnd && start < newEnd && areEqual(start, start); ++start)
        matches[start] = start;
    while (start < oldEnd && start < newEnd && areEqual(oldEnd - 1, newEnd - 1))
        matches[--newEnd] = --oldEnd;

    // The old items that are still free, chained by hash in their order.
    QHash<std::size_t, qsizetype> firstWithHash;
    std::vector<qsizetype> nextWithHash(oldEnd);
    for (qsizetype index = oldEnd - 1; index >= start; --index) {
        nextWithHash[index] = firstWithHash.value(oldHashes[index], NoMatch);
        firstWithHash.insert(oldHashes[index], index);
    }
    for (qsizetype index = start; index < newEnd; ++index) {
        const auto chain = firstWithHash.find(newHashes[index]);
        if (chain == firstWithHash.end())
            continue;
        qsizetype* link = &*chain;
        while (*link != NoMatch && !areEqual(*link, index))
            link = &nextWithHash[*link];
        if (*link != NoMatch)
            matches[index] = std::exchange(*link, nextWithHash[*link]);
    }
    return matches;
}

std::vector<ListStep> PlanSteps(qsizetype oldCount, std::span<const qsizetype> matches) {
    std::vector<qsizetype> kept;
    std::vector<bool> isKept(oldCount);
    for (const qsizetype position : matches) {
        if (position != NoMatch) {
            kept.push_back(position);
            isKept[position] = true;
        }
    }
    std::vector<ListStep> steps;
    PlanRemovals(isKept, steps);
    PlanMoves(oldCount, kept, steps);
    PlanInsertions(matches, steps);
    return steps;
}

} // namespace Quillmark
