#pragma once

#include "foundation/values/Value.h"

#include <span>

namespace Korvid {

/// A view that converts a piece of the hub server's JSON to the type that a model wants. It must not outlive the value.
///
/// Null and a missing member give the type's default. What cannot be converted throws a JsonException that names the
/// member but not its content: a MalformedAnswerException.
class WireValue {
public:
    WireValue(const Value& value, QAnyStringView name) : value_(value), name_(name) {}

    /// A member of this object, matched exactly first and then in any letter case.
    WireValue operator[](const char* name) const;

    bool IsAbsent() const { return value_.IsNullOrUndefined(); }

    /// Also from a number or a boolean.
    QString Text() const;
    /// Only from a text: for the identity under which a record is stored, which a number would give otherwise than
    /// the hub server means ("10.0", or a large number rounded).
    QString Identifier() const;
    /// Also from "true", "false" or a number.
    std::optional<bool> Boolean() const;
    /// These two also from a text.
    Decimal Number() const;
    qint32 Integer() const;
    DateTime Time() const;
    ValueMap Map() const;
    /// A map whose values are texts or null.
    ValueMap TextMap() const;

    /// The enumerator that is named, in any letter case, or numbered. `names` are those of the numbers from 1.
    template <class Enum>
    std::optional<Enum> Choice(std::span<const char* const> names) const {
        return IsAbsent() ? std::nullopt : std::optional(Enum(ChoiceNumber(names)));
    }

    template <class Model>
    QList<Model> Models() const {
        QList<Model> models;
        for (const Value& item : Items())
            models.append(Model::FromValue(item));
        return models;
    }

private:
    ValueList Items() const;
    int ChoiceNumber(std::span<const char* const> names) const;
    [[noreturn]] void ThrowNot(const QString& expected) const;

    const Value& value_;
    QAnyStringView name_;
};

} // namespace Korvid
