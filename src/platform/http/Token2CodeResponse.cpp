/*
 * Takes the code from the members of a JSON answer; a missing or non-string one leaves `Code`
 * empty, and other members are ignored.
 */
#include "platform/http/Token2CodeResponse.h"

#include "foundation/values/Json.h"

namespace Korvid {

Token2CodeResponse Token2CodeResponse::FromJson(const QString& json) {
    Token2CodeResponse response;
    for (const auto& [name, value] : ParseJson(json).MapOrEmpty()) {
        if (name.compare(u"Code", Qt::CaseInsensitive) == 0 && value.IsString())
            response.Code = value.AsString();
    }
    return response;
}

} // namespace Korvid
