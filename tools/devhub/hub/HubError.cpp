/*
 * Turns a refusal into a JSON answer with a fresh uuid and time; the HTTP status goes on the
 * response, the hub's code into the body.
 */
#include "devhub/hub/HubError.h"

#include <QDateTime>
#include <QJsonObject>
#include <QUuid>

namespace DevHub {

Response HubError::ToResponse() const {
    return Response::Json(QJsonObject{{"uuid", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                      {"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                                      {"code", Code},
                                      {"message", Message}},
                          Status);
}

} // namespace DevHub
