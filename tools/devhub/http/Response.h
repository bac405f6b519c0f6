#pragma once

#include <QJsonValue>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace DevHub {

/// Thrown by a handler or a body to have the connection closed on the spot.
struct ConnectionDropped {};

/// Gives the next piece of a body, and an empty one at its end.
using BodySource = std::function<QByteArray()>;

/// An HTTP answer whose body is produced while it is sent.
struct Response {
    int Status = 200;
    QMap<QByteArray, QByteArray> Headers;
    QByteArray ContentType = "application/json";
    BodySource Body = [] { return QByteArray(); };
    /// Without a length the body is sent in chunks.
    std::optional<qint64> Length = 0;

    static Response Empty(int status) { return {.Status = status}; }
    static Response Bytes(int status, QByteArray body, QByteArray contentType = "application/json");
    static Response Json(const QJsonValue& objectOrArray, int status = 200);
    static Response Stream(BodySource body) { return {.Body = std::move(body), .Length = std::nullopt}; }
    static Response Redirect(const QByteArray& location);

    Response WithHeader(const QByteArray& name, const QByteArray& value) &&;
    /// Uses the body up.
    QByteArray ReadAll();
};

QByteArray ToJson(const QJsonValue& value);

} // namespace DevHub
