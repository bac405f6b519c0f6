#pragma once

#include "framework/support/Prelude.h"

#include <QHash>
#include <QString>

namespace Korvid::NotificationQuery {

/// "data=...&handlerName=...&notificationId=...", each part percent-escaped and a space written as "+".
QString Of(const QString& data, const QString& handlerName, const QString& notificationId);
/// The keys and values of such a text; a key without "=" has an empty value.
QHash<QString, QString> Parse(const QString& query);

} // namespace Korvid::NotificationQuery
