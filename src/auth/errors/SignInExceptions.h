#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// The user closed the sign-in browser or left the choice of an environment.
class UserCancelException : public Exception {
public:
    UserCancelException() : Exception(u"The user cancelled the sign-in."_s) {}
};

/// A refresh cannot run: the refresh token is missing or the authentication service refused it.
class TokenRefreshException : public Exception {
public:
    explicit TokenRefreshException(QString message, QString explanation = {})
        : Exception(std::move(message)), explanation_(std::move(explanation)) {}

    /// What the service said of its refusal, for the user; may be empty.
    const QString& Explanation() const { return explanation_; }

private:
    QString explanation_;
};

/// The authentication service cannot be reached.
class ServerConnectivityException : public Exception {
public:
    using Exception::Exception;
};

/// A sign-in failed in a way that the user can be told, and that signing in again may mend.
class LoginIssueException : public Exception {
public:
    LoginIssueException(QString message, QString userMessage, std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)), userMessage_(std::move(userMessage)) {}

    /// For the sign-in screens, in the user's language.
    const QString& UserMessage() const { return userMessage_; }

private:
    QString userMessage_;
};

/// An answer of a refresh speaks of another user than the signed-in one. It counts for nothing: the user goes on with
/// the stored access token.
class AnotherUserAnsweredException : public LoginIssueException {
public:
    using LoginIssueException::LoginIssueException;
};

/// The user data that was received or stored is incomplete or malformed.
class CorruptDataException : public LoginIssueException {
public:
    explicit CorruptDataException(QString message);
};

/// Signing in again cannot help.
class FatalLoginException : public Exception {
public:
    FatalLoginException(QString message, QString userMessage)
        : Exception(std::move(message)), userMessage_(std::move(userMessage)) {}

    const QString& UserMessage() const { return userMessage_; }

private:
    QString userMessage_;
};

/// A new sign-in of a known user brought another user.
class WrongUserLoggedInException : public Exception {
public:
    WrongUserLoggedInException(QString message, QString userMessage)
        : Exception(std::move(message)), userMessage_(std::move(userMessage)) {}

    const QString& UserMessage() const { return userMessage_; }

private:
    QString userMessage_;
};

/// The environment that the user chose is no longer offered to the user.
class EnvironmentNotFoundException : public Exception {
public:
    EnvironmentNotFoundException(const QString& environmentId, const QString& scope);

    const QString& UserMessage() const { return userMessage_; }

private:
    QString userMessage_;
};

} // namespace Korvid
