#include "hub/models/ErrorResponseBody.h"

#include "foundation/values/ValueExcerpt.h"
#include "framework/support/Format.h"
#include "hub/models/WireValue.h"

namespace Korvid {

ErrorResponseBody ErrorResponseBody::FromValue(const Value& json) {
    const WireValue body(json, "ErrorResponseBody");
    return {.UUID = body["UUID"].Text(),
            .Time = body["time"].Time(),
            .Code = body["code"].Integer(),
            .Message = body["message"].Text()};
}

QString ErrorResponseBody::ToString() const {
    if (!RawContent.isNull())
        return Excerpt(RawContent);
    return Format("UUID: '{}', Time: '{}', Code: '{}', Message: '{}'", Excerpt(UUID), Time.ToIsoString(), Code,
                  Excerpt(Message));
}

} // namespace Korvid
