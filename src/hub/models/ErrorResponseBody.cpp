#include "hub/models/ErrorResponseBody.h"

#include "foundation/values/Json.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/support/Format.h"
#include "hub/models/WireValue.h"

namespace Korvid {

ErrorResponseBody ErrorResponseBody::FromValue(const Value& json, QStringList& unreadable) {
    const WireValue body(json, "ErrorResponseBody");
    ErrorResponseBody read{.Code = body["code"].Integer()};
    const auto readApart = [&unreadable](const auto& readMember) {
        try {
            readMember();
        } catch (const JsonException& error) {
            unreadable.append(error.Message());
        }
    };
    readApart([&] { read.UUID = body["UUID"].Text(); });
    readApart([&] { read.Time = body["time"].Time(); });
    readApart([&] { read.Message = body["message"].Text(); });
    return read;
}

QString ErrorResponseBody::ToString() const {
    if (!RawContent.isNull())
        return Excerpt(RawContent);
    return Format("UUID: '{}', Time: '{}', Code: '{}', Message: '{}'", Excerpt(UUID), Time.ToIsoString(), Code,
                  Excerpt(Message));
}

} // namespace Korvid
