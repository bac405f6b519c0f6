#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A failure that SQLite reported, with its result code.
class SqliteException : public Exception {
public:
    SqliteException(int extendedResultCode, const QString& message, QString commandText = {});

    /// The primary code, such as 13 for a full disk.
    int ResultCode() const { return extendedResultCode_ & 0xff; }
    /// A NULL in a NOT NULL column, as opposed to the other constraints, which share the result code 19.
    bool IsNotNullViolation() const;
    const QString& CommandText() const { return commandText_; }

private:
    int extendedResultCode_;
    QString commandText_;
};

/// Whether the error or one of its causes lies with the device, such as a full disk, and says nothing about the file.
bool IsPassingFailure(const std::exception_ptr& error);

/// Whether the error or one of its causes is a full disk, as SQLite or the file system reports it.
bool IsDiskFull(const std::exception_ptr& error);

/// Logs the failed statement and throws `InvalidSchemaException`, `ConstraintViolationException` or
/// `DatabaseException`, depending on the result code.
[[noreturn]] void HandleSqLiteException(const SqliteException& error);

} // namespace Korvid
