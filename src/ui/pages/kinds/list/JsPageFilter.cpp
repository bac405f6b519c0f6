#include "ui/pages/kinds/list/JsPageFilter.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid {

Value JsPageFilter::Serialize() const {
    return ValueMap{{u"id"_s, id_}, {u"value"_s, value_}};
}

std::shared_ptr<JsPageFilter> JsPageFilter::Parse(const Korvid::Value& stored) {
    if (stored.IsMap()) {
        const ValueMap& map = stored.AsMap();
        const Korvid::Value id = map[u"id"];
        const Korvid::Value value = map[u"value"];
        if (id.IsString() && value.IsString())
            return std::make_shared<JsPageFilter>(id.AsString(), value.AsString());
    }
    // A stored address that no longer reads back is this client's own fault, not a script's refusal.
    Log::LogError(
        "Filter values malformed. Filter must consist of a json with string properties 'id' and 'value'. Is: {}",
        [&] { return Excerpt(stored); });
    return nullptr;
}

} // namespace Korvid
