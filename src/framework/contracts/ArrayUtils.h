#pragma once

#include "framework/contracts/DbC.h"
#include "framework/support/Equality.h"
#include "framework/tasks/Task.h"

#include <QList>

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
