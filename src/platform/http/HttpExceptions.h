#pragma once

#include "framework/errors/Exception.h"

#include <optional>

namespace Korvid {

/// A request got no complete answer (no connection, a refused certificate, a cut-off body), or an error status where
/// a success was required.
class HttpRequestException : public Exception {
public:
    /// Whether the request met a server at all.
    enum class Reach {
        Unknown,
        /// No name resolved, no network carried it or nothing accepted the connection: nothing was sent.
        NoServer
    };

    using Exception::Exception;
    HttpRequestException(QString message, int statusCode) : Exception(std::move(message)), statusCode_(statusCode) {}
    HttpRequestException(QString message, Reach reach) : Exception(std::move(message)), reach_(reach) {}

    std::optional<int> StatusCode() const { return statusCode_; }
    bool FoundNoServer() const { return reach_ == Reach::NoServer; }

private:
    std::optional<int> statusCode_;
    Reach reach_ = Reach::Unknown;
};

/// The client's time-out ended the request. It is a cancellation that the caller did not ask for.
class HttpTimeoutException : public OperationCanceledException {
public:
    using OperationCanceledException::OperationCanceledException;
};

/// The inner error of a request whose server certificate the system does not trust. Its message names the certificate:
/// an exception here has no default message, and a blank one would leave the log line of the failure saying nothing.
class SslCertificateException : public Exception {
public:
    explicit SslCertificateException(QString certificate)
        : Exception(Format("The certificate '{}' is not trusted.", certificate)),
          certificate_(std::move(certificate)) {}

    /// The name of the untrusted root; empty when there is none.
    const QString& Certificate() const { return certificate_; }

private:
    QString certificate_;
};

} // namespace Korvid
