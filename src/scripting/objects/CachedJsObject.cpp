/*
 * Builds, compares and reads snapshots, which keep two records of one script value. content_ has
 * the members or items as JSON keeps them, and written_ has, under the same names or indexes, what
 * JSON would lose. The plain getters read content_ alone; those that end in AsWritten or AsGiven
 * put written_ over it. Neither record changes after construction, so reading takes no lock.
 */
#include "scripting/objects/CachedJsObject.h"

#include "foundation/values/Json.h"
#include "scripting/bridge/EngineLink.h"
#include "scripting/bridge/JsCustomizingEngine.h"
#include "scripting/objects/UnrepresentableValue.h"

namespace Korvid {
namespace {

// Recurses through FromMap and FromList until no plain map or list is left. Numbers become
// doubles, the one form in which a script's numbers come, so an integer 3 is stored as 3.0.
Value AsMember(const Value& value) {
    if (value.IsMap())
        return CachedJsObject::FromMap(value.AsMap());
    if (value.IsList())
        return CachedJsObject::FromList(value.AsList());
    return value.IsNumber() ? value.AsDouble() : value;
}

/// A NaN, an infinity or a marker, as text: NaN equals no number, and each marker is a new one.
QString WrittenText(const Value& written) {
    const auto marker = UnrepresentableValue::Of(written);
    return marker ? marker->Description() : QString::number(written.DoubleOr(0));
}

// With equal sizes, finding each name of the first in the second is enough; no search the other
// way is needed.
bool SameWritten(const ValueMap& first, const ValueMap& second) {
    return first.Size() == second.Size() && std::ranges::all_of(first, [&](const ValueMapEntry& member) {
               const Value* other = second.Find(member.Key);
               return other && WrittenText(member.Value) == WrittenText(*other);
           });
}

} // namespace

JsSnapshot CachedJsObject::FromMap(const ValueMap& members) {
    ValueMap content;
    for (const auto& [name, member] : members) {
        if (!member.IsUndefined())
            content.Set(name, AsMember(member));
    }
    return std::make_shared<CachedJsObject>(std::move(content), nullptr, 0);
}

JsSnapshot CachedJsObject::FromList(const ValueList& items) {
    ValueList content;
    // An undefined item stays, unlike an undefined member, because leaving it out would shift the
    // indexes of the items after it.
    for (const Value& item : items)
        content.append(AsMember(item));
    return std::make_shared<CachedJsObject>(std::move(content), nullptr, 0);
}

const JsSnapshot& CachedJsObject::Empty() {
    static const JsSnapshot empty = FromMap({});
    return empty;
}

bool CachedJsObject::Alike(const Value& a, const Value& b) {
    if (a == b)
        return true;
    const auto first = a.IsHandle() ? a.AsHandle<CachedJsObject>() : nullptr;
    const auto second = b.IsHandle() ? b.AsHandle<CachedJsObject>() : nullptr;
    // The written parts count too: a NaN and an invalid Date are both null in the content, yet
    // they are not alike. A handle that is no snapshot, such as a live function, is alike only if
    // the comparison above found it equal.
    if (!first || !second || first->IsArray() != second->IsArray() || !SameWritten(first->written_, second->written_))
        return false;
    if (first->IsArray())
        return std::ranges::equal(first->content_.AsList(), second->content_.AsList(), Alike);
    const ValueMap& members = first->content_.AsMap();
    const ValueMap& others = second->content_.AsMap();
    return members.Size() == others.Size() && std::ranges::all_of(members, [&](const ValueMapEntry& member) {
               const Value* other = others.Find(member.Key);
               return other && Alike(member.Value, *other);
           });
}

// The base class is initialized first, so it reads the link and the array type before the members
// below move `originals` and `content` away.
CachedJsObject::CachedJsObject(Value content, JsObjectPtr originals, unsigned index, ValueMap written)
    : IJsObject(originals ? originals->Link() : nullptr, content.IsList() ? JsObjectType::Array : JsObjectType::Object),
      content_(std::move(content)),
      originals_(std::move(originals)),
      index_(index),
      written_(std::move(written)) {}

// written_ goes along whole and its indexes are not shifted, so a part of a list must begin at the
// list's first item.
JsSnapshot CachedJsObject::WithContent(Value content) const {
    return std::make_shared<CachedJsObject>(std::move(content), originals_, index_, written_);
}

Value CachedJsObject::GetProperty(QAnyStringView name) const {
    // An array answers to its indexes and to "length", as it does in a script. Each such lookup
    // builds the whole map, so a loop over items is cheaper with ToArray.
    return IsArray() ? ToDictionary()[name] : content_[name];
}

Value CachedJsObject::GetPropertyAsWritten(QAnyStringView name) const {
    const Value written = written_[name];
    return written.IsUndefined() ? GetProperty(name) : written;
}

// A member that is null counts as present; one that JSON omits, such as a symbol, does not.
bool CachedJsObject::HasMember(QAnyStringView name) const {
    return !GetProperty(name).IsUndefined();
}

ValueList CachedJsObject::ToArray(const CancellationToken& token) const {
    token.ThrowIfCancellationRequested();
    if (!IsArray())
        throw InvalidOperationException(u"js value is not an array"_s);
    return content_.AsList();
}

ValueList CachedJsObject::ItemsAsGiven() const {
    ValueList items = ToArray();
    // The content may be the first part of the list that was read.
    for (const auto& [index, written] : written_) {
        // If a list of five was cut to three, an entry for index 4 has no item to replace and is
        // passed over.
        if (const qsizetype at = index.toInt(); at < items.size())
            items[at] = UnrepresentableValue::AsGiven(written);
    }
    return items;
}

ValueMap CachedJsObject::ToDictionary() const {
    if (!IsArray())
        return content_.AsMap();
    const ValueList& items = content_.AsList();
    ValueMap members;
    for (qsizetype index = 0; index < items.size(); ++index) {
        // A gap gets no member but still counts in the length: 1, undefined, 3 gives "0", "2" and
        // a "length" of 3.
        if (!items[index].IsUndefined())
            members.Set(QString::number(index), items[index]);
    }
    members.Set(u"length"_s, static_cast<double>(items.size()));
    return members;
}

QStringList CachedJsObject::GivenMemberNames() const {
    QStringList names = IJsObject::GivenMemberNames();
    // A symbol is left out of the content; it keeps no place among the others.
    for (const auto& [name, written] : written_) {
        // A NaN is in the content as null, so its name is listed already and must not come twice.
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QString CachedJsObject::ToJson() const {
    return ToJsonString(ToPlainValue());
}

// Fetches the original from the script array anew, which is how the script gets its own object
// back and not a copy. It needs `originals_`, which a snapshot from FromMap or FromList does not
// have.
JSValueRef CachedJsObject::Unwrap() const {
    return Link()->Engine().Runtime().GetElement(originals_->Unwrap(), index_);
}

} // namespace Korvid
