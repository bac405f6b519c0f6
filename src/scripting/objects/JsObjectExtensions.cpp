/*
 * Turns the layout that a script gives an element into a column and a sort key for three width
 * classes. The list reader checks only the number of entries and hands each to the position
 * reader, which takes an object as a pair and other values as a position alone. A wrong number of
 * entries throws to the caller, while an Exception from one entry is logged and leaves the empty
 * position in its place.
 */
#include "scripting/objects/JsObjectExtensions.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/UnrepresentableValue.h"

#include <cmath>

namespace Korvid {
namespace {

// Only the column is rounded: [null, 2.5] gives column 1, position 2.5.
LayoutPosition ReadPair(const IJsObject& pair) {
    // A NaN or an infinity is no null, which counts as 1.
    const ValueList entries = pair.ItemsAsGiven();
    if (entries.size() != 2)
        throw JsApiInvalidUsageException(u"Invalid layout item."_s);
    const auto numberOrOne = [](const Value& entry) { return entry.IsNull() ? 1 : entry.AsDouble(); };
    // Rounds a half to the even neighbour.
    return {Value(std::nearbyint(numberOrOne(entries[0]))).AsInt32(), numberOrOne(entries[1])};
}

LayoutPosition ReadPosition(const Value& position) {
    if (const auto given = UnrepresentableValue::Of(position))
        throw ArgumentException(Format("A layout position cannot be {}.", given->Description()));
    // Read as scripts write numbers, whatever the device's language: in a German culture "2.5" would be 25, and an
    // element would move with the language.
    bool isNumber = false;
    const double number = (position.IsNull() ? u"1"_s : position.ToString()).toDouble(&isNumber);
    // Text that is no number throws nothing, so it is not logged: "3" gives column 1, position 3,
    // and "abc" gives column 1, position -1.
    return isNumber ? LayoutPosition{1, number} : LayoutPosition::Empty();
}

} // namespace

Layout GetLayoutDataFromCustomizing(const JsObjectPtr& layoutFromJs) {
    // The single null reads as position 1, so only a script's own empty array fails the first
    // check.
    const ValueList entries =
        layoutFromJs && layoutFromJs->IsArray() ? layoutFromJs->ItemsAsGiven() : ValueList{nullptr};
    if (entries.isEmpty())
        throw JsApiInvalidUsageException(u"An element must at least have one layout definitions."_s);
    if (entries.size() > 3)
        throw JsApiInvalidUsageException(u"An element must not have more than three layout definitions."_s);

    // A missing entry copies the next narrower class: two entries a and b give a, b, b.
    const LayoutPosition small = GetLayoutPosition(entries[0]);
    const LayoutPosition medium = entries.size() > 1 ? GetLayoutPosition(entries[1]) : small;
    return {small, medium, entries.size() > 2 ? GetLayoutPosition(entries[2]) : medium};
}

LayoutPosition GetLayoutPosition(const Value& layoutInfo) {
    try {
        const JsObjectPtr pair = AsJsObject(layoutInfo);
        return pair ? ReadPair(*pair) : ReadPosition(layoutInfo);
    } catch (const Exception&) {
        Log::LogErrorException(std::current_exception(),
                               u"Layout information could not be converted, check correct typing"_s);
        return LayoutPosition::Empty();
    }
}

} // namespace Korvid
