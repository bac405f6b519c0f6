#pragma once

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid::CallbackAnswer {

/// What the client reads of a keyword callback's answer.
enum class Kind {
    /// An object that is neither an array nor a function.
    Object,
    /// An array.
    Array,
};

/// The refusal of an answer of another kind than the client reads: "The answer of 'getOptionsAsync' of the
/// autoCompleteTextEdit 'part' must be an array; it is an object." `owner` is a phrase such as "the wizard step
/// 'visit'", or empty; `expected` one such as "true or false".
JsApiInvalidUsageException Refusing(const QString& callback, const QString& owner, const QString& expected,
                                    const Value& answer);

/// A snapshot of `answer`, the answer of `callback` of `owner`, which must be of `kind`; anything else is refused as
/// Refusing says. Null or undefined is none: the caller decides whether that is allowed.
Task<JsObjectPtr> ReadAsync(Value answer, Kind kind, QString callback, QString owner = {});

} // namespace Korvid::CallbackAnswer
