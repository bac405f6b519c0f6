#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A query or write of business objects failed.
class DataManagerException : public Exception {
public:
    static DataManagerException New(const QString& message, std::exception_ptr inner = nullptr) {
        return DataManagerException(u"DataManager Error: "_s + message, std::move(inner));
    }

protected:
    using Exception::Exception;
};

/// The business model does not allow writing that value, lookup or relation.
class PermissionException : public Exception {
public:
    static PermissionException New(const QString& message, std::exception_ptr inner = nullptr) {
        return PermissionException(u"Permission Denied: "_s + message, std::move(inner));
    }

protected:
    using Exception::Exception;
};

/// The business-object type behind a reference cannot be resolved.
class InvalidTypeException : public Exception {
public:
    static InvalidTypeException New(const QString& message, std::exception_ptr inner = nullptr) {
        return InvalidTypeException(u"Invalid Type Error: "_s + message, std::move(inner));
    }

protected:
    using Exception::Exception;
};

/// A business object could not be read.
class BusinessObjectParsingException : public Exception {
public:
    static BusinessObjectParsingException New(const QString& message, std::exception_ptr inner = nullptr) {
        return BusinessObjectParsingException(u"Parsing Error: "_s + message, std::move(inner));
    }

protected:
    using Exception::Exception;
};

} // namespace Korvid
