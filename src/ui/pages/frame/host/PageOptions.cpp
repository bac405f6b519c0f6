/*
 * Converts and reads the loosely typed values that a script page gets. ConvertJsDictionary and
 * ConvertValue call each other to descend through nested script objects, while the other functions
 * pick out or rewrite single options.
 */
#include "ui/pages/frame/host/PageOptions.h"

#include "foundation/utilities/DictionaryUtils.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/kinds/list/JsPageFilter.h"

namespace Korvid::PageOptions {

namespace {

// Plain values and objects of an unsupported type come back unchanged; the latter have no
// dictionary form to descend into.
Value ConvertValue(const Value& value) {
    const JsObjectPtr object = AsJsObject(value);
    if (!object || object->Type() == JsObjectType::NotSupported)
        return value;
    return ConvertJsDictionary(object->ToDictionary());
}

QString StringEntry(const ValueMap& map, QAnyStringView key) {
    return map[key].StringOr();
}

} // namespace

ValueMap ConvertJsDictionary(const ValueMap& dictionary) {
    ValueMap converted;
    converted.Reserve(dictionary.Size());
    for (const auto& [key, value] : dictionary) {
        const bool keptAsItIs = key == QLatin1StringView(NavigationUriCustomizingPage::SharedContextWorkaroundKey);
        converted.Append(key, keptAsItIs ? value : ConvertValue(value));
    }
    return converted;
}

ValueMap WithPageFilter(ValueMap options) {
    const Value* filter = options.Find("filter");
    if (!filter)
        return options;
    // The filter may already be a native JsPageFilter behind a handle; anything else, a foreign
    // handle included, goes through the parser. Both ways end in the same serialized form.
    auto parsed = filter->IsHandle() ? filter->AsHandle<JsPageFilter>() : nullptr;
    if (!parsed)
        parsed = JsPageFilter::Parse(*filter);
    options.Set(u"filter"_s, parsed ? parsed->Serialize() : Value::Null());
    return options;
}

QString GetTargetTabId(const ValueMap& options) {
    if (const Value* target = options.Find("target")) {
        // A `target` that is present decides alone: with `{target: {}, tabId: "a"}` the result is
        // empty, not "a". It may be a script object or a native map.
        if (const JsObjectPtr object = AsJsObject(*target))
            return object->GetProperty("tabId").StringOr();
        return target->IsMap() ? StringEntry(target->AsMap(), "tabId") : QString();
    }
    return StringEntry(options, "tabId");
}

QString GetTargetElementId(const ValueMap& options) {
    const Value& elementId = options["elementId"];
    if (elementId.IsNullOrUndefined())
        return {};
    // A number is refused rather than converted, so 5 throws and does not become "5".
    if (!elementId.IsString())
        throw InvalidCastException(u"The option 'elementId' must be a text or null."_s);
    return elementId.AsString();
}

ValueMap EffectiveProps(const ValueMap& props, const ValueMap& preprocessingProps) {
    return DictionaryUtils::Merge(props, preprocessingProps);
}

} // namespace Korvid::PageOptions
