#pragma once

#include "framework/support/Format.h"

#include <QByteArray>
#include <QString>

#include <exception>

namespace Quillmark {

/// The root of our errors: a message for people, and the error that caused this one, if any.
class Exception : public std::exception {
public:
    explicit Exception(QString message, std::exception_ptr inner = nullptr);

    const QString& Message() const { return message_; }
    const std::exception_ptr& InnerException() const { return inner_; }
    /// Empty, except for an error that comes out of a script.
    virtual QString StackTrace() const { return {}; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
    std::exception_ptr inner_;
};

/// The caller passed a value that the operation cannot take.
class ArgumentException : public Exception {
public:
    using Exception::Exception;
};

/// An argument lies outside the values that the operation takes.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(QString argumentName, QString message)
        : ArgumentException(std::move(message)), argumentName_(std::move(argumentName)) {}

    const QString& ArgumentName() const { return argumentName_; }

private:
    QString argumentName_;
};

/// A dynamically typed value is not of the kind that was asked for.
class InvalidCastException : public Exception {
public:
    using Exception::Exception;
};

/// A number does not fit its type.
class OverflowException : public Exception {
public:
    using Exception::Exception;
};

/// The operation is not allowed in the object's present state.
class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

class ObjectDisposedException : public InvalidOperationException {
public:
    using InvalidOperationException::InvalidOperationException;
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

/// A text does not have the form that it should.
class FormatException : public Exception {
public:
    using Exception::Exception;
};

/// A file, folder or stream could not be read or written.
class IOException : public Exception {
public:
    using Exception::Exception;
};

class TimeoutException : public Exception {
public:
    explicit TimeoutException(QString message = u"The operation has timed out."_s, std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)) {}
};

/// How a cancelled wait or task ends.
class OperationCanceledException : public Exception {
public:
    explicit OperationCanceledException(QString message = u"The operation was canceled."_s,
                                        std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)) {}
};

/// The error as a `Type`, or null when it is none. The result lives as long as `error` does.
template <class Type>
const Type* ExceptionAs(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const Type& typed) {
        return &typed;
    } catch (...) {
    }
    return nullptr;
}

inline bool IsCancellation(const std::exception_ptr& error) {
    return ExceptionAs<OperationCanceledException>(error) != nullptr;
}

/// The message of any thrown object; empty for no error.
QString MessageOf(const std::exception_ptr& error);

/// The error's class with its namespaces, such as "Quillmark.TimeoutException".
QString TypeNameOf(const std::exception_ptr& error);

/// For logs: "Type: message", followed by " ---> " and the description of each inner error.
QString Describe(const std::exception_ptr& error);

} // namespace Quillmark
