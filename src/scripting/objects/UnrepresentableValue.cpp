/*
 * Makes and recognizes the markers that stand in a value tree for what it cannot hold. Of finds
 * only a marker that is already there, while OfGiven and AsGiven also turn a raw NaN or infinity
 * into one. A reader can then refuse the value and quote its description.
 */
#include "scripting/objects/UnrepresentableValue.h"

#include "framework/support/Format.h"
#include "scripting/runtime/ScriptLimits.h"

#include <cmath>

namespace Korvid {

Value UnrepresentableValue::Make(What what) {
    return std::make_shared<UnrepresentableValue>(what);
}

Value UnrepresentableValue::OfNonFinite(double number) {
    // NaN goes first, as it compares false with 0 and would pass for Infinity below. A finite
    // number must not come here: 5 would become Infinity too.
    if (std::isnan(number))
        return Make(What::NaN);
    return Make(number < 0 ? What::NegativeInfinity : What::Infinity);
}

std::shared_ptr<UnrepresentableValue> UnrepresentableValue::Of(const Value& value) {
    return value.IsHandle() ? value.AsHandle<UnrepresentableValue>() : nullptr;
}

std::shared_ptr<UnrepresentableValue> UnrepresentableValue::OfGiven(const Value& value) {
    if (value.IsNumber() && !std::isfinite(value.AsDouble()))
        return Of(OfNonFinite(value.AsDouble()));
    return Of(value);
}

Value UnrepresentableValue::AsGiven(const Value& value) {
    return value.IsNumber() && !std::isfinite(value.AsDouble()) ? OfNonFinite(value.AsDouble()) : value;
}

QString UnrepresentableValue::Description() const {
    // Each kind needs its case here, since running past the switch is undefined behaviour.
    switch (what_) {
    case What::BigInt:
        return u"a BigInt"_s;
    case What::Symbol:
        return u"a symbol"_s;
    case What::Cycle:
        return u"an object that contains itself"_s;
    case What::TooDeep:
        return Format("nested more than {} levels deep", ScriptLimits::MaxDepth);
    case What::InvalidDate:
        return u"an invalid Date"_s;
    case What::DateOutOfRange:
        return u"a date outside the years 1 to 9999"_s;
    case What::NaN:
        return u"NaN"_s;
    case What::Infinity:
        return u"Infinity"_s;
    case What::NegativeInfinity:
        return u"-Infinity"_s;
    }
    Q_UNREACHABLE();
}

} // namespace Korvid
