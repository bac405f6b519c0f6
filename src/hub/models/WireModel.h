#pragma once

#include "foundation/values/Json.h"

namespace Korvid {

namespace Wire {

// A member that is absent or has its type's default is undefined, which keeps it out of the JSON text.
Value OmitNull(const QString& text);
Value OmitFalse(bool flag);
Value OmitZero(DateTime time);
/// The "fields" or "lookups" of an object: left out when empty, and with null for each entry that has no value.
Value Entries(const ValueMap& entries);

template <class Model>
Value List(const QList<Model>& models) {
    ValueList list;
    for (const Model& model : models)
        list.append(model.ToValue());
    return list;
}

/// Throws ArgumentException if `id` is null or taken: one of two objects under the same key would be lost unnoticed.
void AddUnique(ValueMap& map, const QString& id, ValueMap model);

/// A map of the models, each under its own `id`.
template <class Model>
Value MapBy(QString Model::* id, const QList<Model>& models) {
    ValueMap map;
    for (const Model& model : models)
        AddUnique(map, model.*id, model.ToValue());
    return map;
}

QString RequiredMessage(const char* member, const char* model);
/// `text`, unless it is null: that throws ArgumentException.
QString Required(QString text, const char* member, const char* model);

QString Describe(const char* model, const ValueMap& members);
/// 41, then for each member that is present 59 times that plus the member's hash.
size_t HashOf(const ValueMap& members, size_t seed);

} // namespace Wire

/// The text forms of a body that the hub server sends or takes. Models are plain values that may cross threads, and a
/// null QString in one is an absent text. Each has a `ModelName` and a `ToValue()` with its members in wire order.
template <class Model>
struct WireModel {
    /// One line for each member, for diagnostics.
    QString ToString() const { return Wire::Describe(Model::ModelName, Members()); }
    QString ToJson() const { return ToJsonString(Members(), JsonFormat::Indented); }

    friend bool operator==(const WireModel&, const WireModel&) = default;
    /// Models that are equal hash alike.
    friend size_t qHash(const Model& model, size_t seed = 0) {
        return Wire::HashOf(static_cast<const WireModel&>(model).Members(), seed);
    }

private:
    ValueMap Members() const { return static_cast<const Model&>(*this).ToValue(); }
};

} // namespace Korvid
