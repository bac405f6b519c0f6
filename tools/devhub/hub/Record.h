#pragma once

#include <QJsonObject>

namespace DevHub {

/// A business record, with its values as they are on the wire.
struct Record {
    QString Type;
    QString Uid;
    QJsonObject Fields;
    /// The uid that each lookup points to, or null.
    QJsonObject Lookups;

    bool operator==(const Record&) const = default;
};

} // namespace DevHub
