/*
 * Splits a token at its dots, decodes Base64url segments and parses them as JSON maps. An
 * Exception on the way is logged and becomes an empty result, which can be handed straight on to
 * the claim lookup, since that accepts an empty payload.
 */
#include "foundation/utilities/JwtUtils.h"

#include "foundation/logging/Log.h"
#include "foundation/values/Json.h"

namespace Korvid::JwtUtils {

namespace {

ValueMap DecodeSegment(const QString& segment) {
    // Without the abort flag Qt skips illegal characters, and a damaged segment would decode to
    // other bytes unnoticed.
    const auto json = QByteArray::fromBase64Encoding(segment.toLatin1(), QByteArray::Base64UrlEncoding |
                                                                             QByteArray::AbortOnBase64DecodingErrors);
    if (!json)
        throw FormatException("A segment of the token is not in Base64url.");
    return ParseJson(*json).AsMap();
}

} // namespace

std::optional<ValueMap> GetPayloadFromToken(const QString& token) {
    try {
        const QStringList segments = token.split(u'.');
        if (segments.size() != 3)
            throw FormatException("The token does not have three segments.");
        // Called only for its exceptions: a token whose first segment cannot be decoded is refused
        // even if its payload can be read.
        DecodeSegment(segments[0]);
        return DecodeSegment(segments[1]);
    } catch (const Exception&) {
        Log::LogFatalException(std::current_exception(), "GetPayloadFromToken: the token could not be read.");
        return std::nullopt;
    }
}

std::optional<QString> GetValueFromPayload(const std::optional<ValueMap>& payload, const QString& claim) {
    if (!payload || !(*payload)[claim].IsString())
        return std::nullopt;
    return (*payload)[claim].AsString();
}

} // namespace Korvid::JwtUtils
