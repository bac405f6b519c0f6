#include "ui/edits/typed/ReadOnlyFlag.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/ScriptLists.h"
#include "scripting/objects/UnrepresentableValue.h"

#include <cmath>

namespace Korvid {

bool ReadOnlyFlag::Of(const Value& value, const QString& name) {
    if (value.IsBool())
        return value.AsBool();
    if (!value.IsNullOrUndefined()) {
        // What a copy holds as nothing, a NaN or the marker of a symbol, is named as a script writes it.
        const bool nonFinite = value.IsNumber() && !std::isfinite(value.AsDouble());
        const Value named = nonFinite ? UnrepresentableValue::OfNonFinite(value.AsDouble()) : value;
        const QString shown = UnrepresentableValue::Of(named) ? DescribeScriptValue(named) : Excerpt(value);
        Log::LogWarn("{} takes true or false; {} counts as false.", ScriptLists::MemberInWords(name), shown);
    }
    return false;
}

} // namespace Korvid
