/*
 * Carries SQLite's result codes in an exception, tells failures of the device from others, and
 * turns an SQLite error into one of three database exceptions.
 */
#include "database/sqlite/SqliteException.h"

#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/logging/Log.h"
#include "platform/files/DiskFullException.h"

#include <QSet>

#include <sqlite3.h>

namespace Korvid {

SqliteException::SqliteException(int extendedResultCode, const QString& message, QString commandText)
    : Exception(message), extendedResultCode_(extendedResultCode), commandText_(std::move(commandText)) {}

bool SqliteException::IsNotNullViolation() const {
    // Needs the full extended code: 1299 means NOT NULL, but its low byte is 19, as for every
    // other constraint.
    return extendedResultCode_ == SQLITE_CONSTRAINT_NOTNULL;
}

bool IsPassingFailure(const std::exception_ptr& error) {
    static const QSet<int> passing{SQLITE_BUSY,  SQLITE_CANTOPEN, SQLITE_FULL,     SQLITE_IOERR,   SQLITE_LOCKED,
                                   SQLITE_NOMEM, SQLITE_PERM,     SQLITE_PROTOCOL, SQLITE_READONLY};
    // Compares the primary code, so any extended I/O error matches `SQLITE_IOERR`. An SQLite error
    // is judged by its own code; only other exceptions are searched for an inner cause.
    if (const auto* reported = ExceptionAs<SqliteException>(error))
        return passing.contains(reported->ResultCode());
    const auto* wrapper = ExceptionAs<Exception>(error);
    return wrapper && IsPassingFailure(wrapper->InnerException());
}

bool IsDiskFull(const std::exception_ptr& error) {
    if (const auto* reported = ExceptionAs<SqliteException>(error))
        return reported->ResultCode() == SQLITE_FULL;
    if (ExceptionAs<DiskFullException>(error))
        return true;
    const auto* wrapper = ExceptionAs<Exception>(error);
    return wrapper && IsDiskFull(wrapper->InnerException());
}

void HandleSqLiteException(const SqliteException& error) {
    if (!error.CommandText().isEmpty())
        Log::LogError("Failed SQL statement: {}", error.CommandText());

    switch (error.ResultCode()) {
    case SQLITE_ERROR:
        throw InvalidSchemaException::New(error.Message());
    case SQLITE_CONSTRAINT:
        throw ConstraintViolationException::New(error.Message());
    default:
        // The other two carry the message only; here the error itself goes along, and with it the
        // result code.
        throw DatabaseException::New(error.Message(), std::make_exception_ptr(error));
    }
}

} // namespace Korvid
