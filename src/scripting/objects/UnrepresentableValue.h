#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// What a copy of a script value keeps in place of a part that it cannot represent, so that one bad option fails
/// where it is read, with its name, and not the whole tree. A reader that expects anything else refuses it. Any thread.
class UnrepresentableValue final : public IScriptHandle {
public:
    /// Up to DateOutOfRange in step with Unrepresentable in values.js. The numbers stand for what JSON writes as null.
    enum class What { BigInt, Symbol, Cycle, TooDeep, InvalidDate, DateOutOfRange, NaN, Infinity, NegativeInfinity };

    static Value Make(What what);
    /// The marker of a NaN or an infinity.
    static Value OfNonFinite(double number);
    /// Empty when the value is no such marker.
    static std::shared_ptr<UnrepresentableValue> Of(const Value& value);
    /// The one rule for a value that a script gives: a NaN or an infinity is its marker, as a symbol or an invalid
    /// Date already is, so that no reader takes it for the null or undefined that JSON makes of it. Empty for any
    /// other value.
    static std::shared_ptr<UnrepresentableValue> OfGiven(const Value& value);
    /// The value itself, or its marker when OfGiven has one.
    static Value AsGiven(const Value& value);

    explicit UnrepresentableValue(What what) : what_(what) {}

    What Kind() const { return what_; }
    bool IsFunction() const override { return false; }
    /// As in "it is a BigInt".
    QString Description() const;

private:
    What what_;
};

} // namespace Korvid
