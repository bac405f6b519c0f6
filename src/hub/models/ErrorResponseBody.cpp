#include "hub/models/ErrorResponseBody.h"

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
        return RawContent;
    return Format("UUID: '{}', Time: '{}', Code: '{}', Message: '{}'", UUID, Time.ToIsoString(), Code, Message);
}

} // namespace Korvid
