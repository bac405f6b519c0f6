#include "database/sqlite/SqliteException.h"

#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/logging/Log.h"

#include <sqlite3.h>

namespace Korvid {

SqliteException::SqliteException(int extendedResultCode, const QString& message, QString commandText)
    : Exception(message), extendedResultCode_(extendedResultCode), commandText_(std::move(commandText)) {}

void HandleSqLiteException(const SqliteException& error) {
    if (!error.CommandText().isEmpty())
        Log::LogError("Failed SQL statement: {}", error.CommandText());

    switch (error.ResultCode()) {
    case SQLITE_ERROR:
        throw InvalidSchemaException::New(error.Message());
    case SQLITE_CONSTRAINT:
        throw ConstraintViolationException::New(error.Message());
    default:
        throw DatabaseException::New(error.Message(), std::make_exception_ptr(error));
    }
}

} // namespace Korvid
