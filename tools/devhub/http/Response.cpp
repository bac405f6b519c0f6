/*
 * Builds answers around a body function that hands out pieces until it returns an empty one. A
 * fixed body is such a function too, with a single piece.
 */
#include "devhub/http/Response.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <utility>

namespace DevHub {

Response Response::Bytes(int status, QByteArray body, QByteArray contentType) {
    // Read before the move into the lambda below, because Length is initialized after Body.
    const qint64 length = body.size();
    return {.Status = status,
            .ContentType = std::move(contentType),
            .Body = [body = std::move(body)]() mutable { return std::exchange(body, {}); },
            .Length = length};
}

Response Response::Json(const QJsonValue& objectOrArray, int status) {
    return Bytes(status, ToJson(objectOrArray));
}

Response Response::Redirect(const QByteArray& location) {
    return Empty(302).WithHeader("Location", location);
}

Response Response::WithHeader(const QByteArray& name, const QByteArray& value) && {
    Headers.insert(name, value);
    return std::move(*this);
}

QByteArray Response::ReadAll() {
    QByteArray all;
    for (QByteArray piece = Body(); !piece.isEmpty(); piece = Body())
        all += piece;
    return all;
}

QByteArray ToJson(const QJsonValue& value) {
    // QJsonDocument writes only objects and arrays.
    QJsonArray wrapper;
    wrapper.append(value);
    // The brackets of the wrapper are cut off again: the value 5 is written as [5] and returned as
    // 5.
    return QJsonDocument(wrapper).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

} // namespace DevHub
