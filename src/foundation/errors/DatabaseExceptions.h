#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A database operation failed. `throw DatabaseException::New(...)` puts the name of the layer before the message.
class DatabaseException : public Exception {
public:
    static DatabaseException New(const QString& message, std::exception_ptr inner = nullptr) {
        return DatabaseException(u"DatabaseManager Error: "_s + message, std::move(inner));
    }

protected:
    using Exception::Exception;
};

/// A statement does not fit the tables as they are.
class InvalidSchemaException : public DatabaseException {
public:
    static InvalidSchemaException New(const QString& message, std::exception_ptr inner = nullptr) {
        return InvalidSchemaException(u"Invalid Schema: "_s + message, std::move(inner));
    }

protected:
    using DatabaseException::DatabaseException;
};

/// A write broke a constraint of its table.
class ConstraintViolationException : public DatabaseException {
public:
    static ConstraintViolationException New(const QString& message, std::exception_ptr inner = nullptr) {
        return ConstraintViolationException(u"Constraint Violation: "_s + message, std::move(inner));
    }

protected:
    using DatabaseException::DatabaseException;
};

/// The file could not be set up, migrated, restored or dropped. Deliberately no DatabaseException: whoever handles a
/// failed statement must not swallow this.
class CorruptDatabaseException : public Exception {
public:
    static CorruptDatabaseException New(const QString& message, std::exception_ptr inner = nullptr) {
        return CorruptDatabaseException(u"Corrupt Database Error: "_s + message, std::move(inner));
    }

protected:
    using Exception::Exception;
};

/// A type's synchronization status has no high-water mark.
class WatermarkNullException : public Exception {
public:
    static WatermarkNullException New(const QString& message) { return WatermarkNullException(u"Error: "_s + message); }

protected:
    using Exception::Exception;
};

} // namespace Korvid
