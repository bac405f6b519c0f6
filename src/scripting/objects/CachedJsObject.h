#pragma once

#include "scripting/objects/IJsObject.h"

namespace Korvid {

/// The snapshot: an immutable copy of a script object or array that any thread can read, also after a reset.
///
/// It holds what JSON.stringify would write, so a Date is its ISO text, but moments are DateTimes, URLs are URIs,
/// functions are live handles and nested objects and arrays are snapshots. Handed to a script, it is the very object
/// that it was taken from.
class CachedJsObject final : public IJsObject {
public:
    /// A snapshot without a script behind it, for code that expects script objects. Nested lists and maps become
    /// snapshots too.
    static JsSnapshot FromMap(const ValueMap& members);
    static JsSnapshot FromList(const ValueList& items);
    static const JsSnapshot& Empty();
    /// Equal values, or snapshots of equal content. A snapshot has no identity of its own, since every read of the
    /// script's object copies it anew: the object that a page gives again on each render stays alike.
    static bool Alike(const Value& a, const Value& b);

    /// `content` is a list or a map. The original is element `index` of the script array `originals`. `written`
    /// holds what the members, or the items by their index, that JSON makes null or omits were: a NaN or an infinity,
    /// or the marker of a symbol or an invalid Date.
    CachedJsObject(Value content, JsObjectPtr originals, unsigned index, ValueMap written = {});

    const Value& Content() const { return content_; }
    /// The same original with other content, such as a part of this list; handed to a script, it is that original.
    JsSnapshot WithContent(Value content) const;

    Value GetProperty(QAnyStringView name) const override;
    Value GetPropertyAsWritten(QAnyStringView name) const override;
    bool HasMember(QAnyStringView name) const override;
    ValueList ToArray(const CancellationToken& token = {}) const override;
    ValueList ItemsAsGiven() const override;
    ValueMap ToDictionary() const override;
    QString ToJson() const override;
    JsObjectPtr GetAsCachedObject() const override { return Self(); }
    const OpaqueJSValue* Unwrap() const override;

private:
    bool IsSnapshot() const override { return true; }
    QStringList GivenMemberNames() const override;

    const Value content_;
    const JsObjectPtr originals_;
    const unsigned index_;
    const ValueMap written_;
};

} // namespace Korvid
