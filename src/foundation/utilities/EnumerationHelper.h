#pragma once

#include "framework/tasks/TaskCombinators.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <span>

/// What the standard ranges lack for working through sequences. To skip, take or number items, use those.
namespace Korvid::EnumerationHelper {

void RequirePositive(const char* name, qsizetype count);

/// Calls `action` with a `std::span` for each run of at most `chunkSize` items, in order.
template <std::ranges::contiguous_range Items, class Action>
void ForEachChunk(const Items& items, qsizetype chunkSize, Action action) {
    RequirePositive("chunkSize", chunkSize);
    for (std::span rest(std::data(items), size_t(std::size(items))); !rest.empty();) {
        const auto chunk = rest.first(std::min(rest.size(), size_t(chunkSize)));
        action(chunk);
        rest = rest.subspan(chunk.size());
    }
}

/// Awaits `action` with a list for each chunk, one at a time; the first failure ends it.
template <class Item, class Action>
Task<> ForEachChunkAsync(QList<Item> items, qsizetype chunkSize, Action action) {
    RequirePositive("chunkSize", chunkSize);
    for (qsizetype start = 0; start < items.size(); start += chunkSize)
        co_await action(items.mid(start, chunkSize));
}

/// The lists that `select` gives for the chunks, joined.
template <class Item, class Select>
auto SelectManyByChunk(const QList<Item>& items, qsizetype chunkSize, Select select) {
    std::invoke_result_t<Select&, std::span<const Item>> results;
    ForEachChunk(items, chunkSize, [&](auto chunk) { std::ranges::move(select(chunk), std::back_inserter(results)); });
    return results;
}

/// Awaits `body` for each index below `count`, on the pool, in up to `degreeOfParallelism` lanes that each take the
/// next free index. A lane that fails stops while the others go on; once all have ended, the task fails as it did.
Task<> ForEachIndexAsync(qsizetype count, int degreeOfParallelism, std::function<Task<>(qsizetype)> body,
                         CancellationToken token = {});

/// ForEachIndexAsync over items. `body` runs on several threads at once.
template <class Item, class Body>
Task<> ForEachAsync(QList<Item> items, int degreeOfParallelism, Body body, CancellationToken token = {}) {
    const qsizetype count = items.size();
    auto forItem = [items = std::move(items), body = std::move(body)](qsizetype index) {
        return body(items.at(index));
    };
    return ForEachIndexAsync(count, degreeOfParallelism, std::move(forItem), std::move(token));
}

/// Adds empty texts up to `newSize`; a longer list stays whole.
QStringList FillWithEmptyString(QStringList texts, qsizetype newSize);

template <std::ranges::forward_range Items>
bool AreAllEqual(const Items& items) {
    return std::ranges::adjacent_find(items, std::not_equal_to()) == std::ranges::end(items);
}

template <class Item>
QList<Item> TakeLast(const QList<Item>& items, qsizetype count) {
    return items.last(std::clamp<qsizetype>(count, 0, items.size()));
}

} // namespace Korvid::EnumerationHelper
