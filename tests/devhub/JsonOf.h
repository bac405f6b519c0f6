#pragma once

#include "support/core/Printers.h"

#include <QJsonDocument>

#include <httplib.h>

namespace DevHub {

/// Null for a broken connection or a body that is not JSON.
inline const QJsonDocument JsonOf(const httplib::Result& answer) {
    return answer ? QJsonDocument::fromJson(QByteArray::fromStdString(answer->body)) : QJsonDocument();
}

} // namespace DevHub
