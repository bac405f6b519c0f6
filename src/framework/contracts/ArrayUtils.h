#pragma once

#include "framework/contracts/DbC.h"
#include "framework/support/Equality.h"
#include "framework/tasks/Task.h"

#include <QList>

#include <optional>
#include <ranges>

/// The operations on lists that Qt's containers and <algorithm> lack.
namespace Quillmark::ArrayUtils {

/// `length` items from `offset` on; a negative length leaves that many off the end. Unlike `mid`, it throws if the
/// range does not fit.
template <class List>
List GetSubArray(const List& list, qsizetype offset, std::optional<qsizetype> length = std::nullopt) {
    DbC::AssureArgumentInRange("offset", offset >= 0 && offset <= list.size());
    const qsizetype rest = list.size() - offset;
    const qsizetype count = !length ? rest : *length < 0 ? rest + *length : *length;
    DbC::AssureArgumentInRange("length", count >= 0 && count <= rest);
    return list.sliced(offset, count);
}

/// Calls `action` for each item in order; a failure skips the rest.
template <class Range, class Action>
void ForEach(const Range& items, Action action) {
    for (const auto& item : items)
        action(item);
}

/// Whether an item equals `value`.
template <class Range, class Value>
bool Contains(const Range& items, const Value& value) {
    return std::ranges::any_of(items, [&](const auto& item) { return IsSameValue<Value>(item, value); });
}

/// A list of the converted values. Over a view, which is lazy, the result is lazy too: each pass over it converts
/// each value again.
template <class Range, class Convert>
auto ConvertTo(const Range& values, Convert convert) {
    if constexpr (std::ranges::view<Range>) {
        return std::views::transform(values, std::move(convert));
    } else {
        QList<std::decay_t<decltype(convert(*std::begin(values)))>> converted;
        for (const auto& value : values)
            converted.append(convert(value));
        return converted;
    }
}

/// Whether both lists have the same length and each two items at one place pass `compare`.
template <class First, class Second, class Compare>
bool HasEqualValue(const First& first, const Second& second, Compare compare) {
    return std::ranges::size(first) == std::ranges::size(second) && std::ranges::equal(first, second, compare);
}

/// The same by the items' own equality; two nulls are equal, and so are two NaN.
template <class List>
bool HasEqualValue(const List& first, const List& second) {
    using Item = std::ranges::range_value_t<List>;
    return HasEqualValue(first, second, [](const Item& left, const Item& right) { return IsSameValue(left, right); });
}

/// The items of `first`, then those of `second`. A missing list leaves the other as it is; two give none.
template <class Item>
std::optional<QList<Item>> Concat(const std::optional<QList<Item>>& first, const std::optional<QList<Item>>& second) {
    if (!first || !second)
        return first ? first : second;
    return *first + *second;
}

template <class Item>
QList<Item> Flatten(const QList<QList<Item>>& lists) {
    QList<Item> items;
    for (const auto& list : lists)
        items += list;
    return items;
}

/// Awaits the action of each item before it starts the next; a failure skips the rest.
template <class Range, class Action>
Task<> ForEachAsync(Range items, Action action) {
    for (const auto& item : std::as_const(items))
        co_await action(item);
}

} // namespace Quillmark::ArrayUtils
