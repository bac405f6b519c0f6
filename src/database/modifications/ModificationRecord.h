#pragma once

#include "foundation/values/Value.h"

#include <QString>

#include <optional>

namespace Korvid {

class SqliteRow;

/// The texts of `ModificationRecord::OperationType`.
namespace ModificationOperation {
inline const QString Create = QStringLiteral("create");
inline const QString Delete = QStringLiteral("delete");
inline const QString Update = QStringLiteral("update");
inline const QString Set = QStringLiteral("set");
inline const QString Unset = QStringLiteral("unset");
} // namespace ModificationOperation

/// One elementary local change, as the modification log holds it. A value that may cross threads.
/// A text that is absent in the log is empty.
struct ModificationRecord {
    static ModificationRecord FromRow(const SqliteRow& row);

    /// False for "create" and "delete".
    bool HasField() const;

    /// Null, or a bool, 32 or 64-bit integer, double, text, bytes or UTC instant. A decimal was recorded as its
    /// invariant text and a list as its items joined by ";".
    Value GetValueObject() const { return HasField() ? StoredValue : Value::Null(); }
    Value GetBackendValueObject() const { return HasField() ? BackendValue : Value::Null(); }
    /// Empty for "create" and "delete".
    QString GetBackendColumnName() const { return HasField() ? BackendColumnName : QString(); }

    /// For the log. A value that is absent reads "Null".
    QString ToString() const;
    /// The same text from its parts; without a sequence number, as before the record is stored.
    static QString ToString(const QString& operationType, const QString& objectType, const QString& objectUid,
                            const QString& blockId, const QString& field, const QString& valueText,
                            std::optional<qint64> sequenceNumber = {});
    /// The text of a record that is being created, whose absent value reads "null".
    QString ToCreatedString() const;

    QString ObjectUid = {};
    QString ObjectType = {};
    QString Field = {};
    QString BlockId = {};
    DateTime CreatedAt = {};
    DateTime UpdatedAt = {};
    /// The order of recording, from 1; 0 until the record is stored.
    qint64 SequenceNumber = 0;
    QString OperationType = {};
    QString DataModelType = {};
    QString UidFieldName = {};
    Value StoredValue = nullptr;
    /// The copy that is applied again on top of downloaded records.
    Value BackendValue = nullptr;
    QString BackendColumnName = {};
};

} // namespace Korvid
