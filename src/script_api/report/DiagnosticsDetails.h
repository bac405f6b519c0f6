#pragma once

#include "foundation/records/ApplicationInfoItems.h"
#include "foundation/values/DateTime.h"
#include "foundation/values/Value.h"

#include <QMap>
#include <QString>

#include <optional>

namespace Korvid {

/// Who sent a diagnostic report.
enum class SendReportSource { User = 0, Solution = 1 };

/// The signed-in user as a report describes it.
struct DiagnosticsDetailsUserInformation {
    QString Name;
    /// The whole instance address.
    QString Service;
    /// The instance address's host.
    QString Environment;
    QString Scope;
};

/// The "message" part of a diagnostic report. A plain value.
struct DiagnosticsDetails {
    std::optional<DiagnosticsDetailsUserInformation> User;
    DateTime Timestamp;
    SendReportSource Source = SendReportSource::User;
    QString DatabaseUid;
    std::optional<QString> UserMessage;
    QList<VersionInfo> Versions;
    ValueMap Device;
    QMap<QString, QString> ErrorDetails;

    /// UTF-8 JSON, members in the order of the fields and the timestamp in UTC with a "Z".
    QByteArray ToJson() const;
};

} // namespace Korvid
