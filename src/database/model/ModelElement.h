#pragma once

#include "foundation/values/Value.h"

#include <optional>
#include <utility>
#include <vector>

namespace Korvid {

/// A place in a business-model document, which knows its path for error messages. A plain value.
///
/// A missing or null element reads as empty; one of another kind than is asked for throws `FormatException`.
class ModelElement {
public:
    /// An empty text gives a missing element.
    static ModelElement Parse(const QByteArray& json, const QString& documentName);

    bool Exists() const { return !value_.IsNullOrUndefined(); }

    /// Member names are matched without regard to letter case.
    ModelElement operator[](const char* member) const;

    QString Text() const;
    bool Flag() const;
    std::optional<int> Integer() const;
    /// Undefined for a missing element.
    Value Raw() const { return Exists() ? value_ : Value(); }

    /// The members of a map, whose names are data.
    std::vector<std::pair<QString, ModelElement>> Entries() const;
    std::vector<ModelElement> Items() const;

    [[noreturn]] void Fail(const QString& problem) const;

private:
    ModelElement(Value value, QString path) : value_(std::move(value)), path_(std::move(path)) {}

    void Expect(bool isOfKind, const char* kind) const;

    Value value_;
    QString path_;
};

} // namespace Korvid
