#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A server's certificate was rejected.
class SslCertificateException : public Exception {
public:
    explicit SslCertificateException(QString certificate)
        : Exception(u"The server certificate was rejected."_s), certificate_(std::move(certificate)) {}

    /// Describes the certificate; empty when the server sent none.
    const QString& Certificate() const { return certificate_; }

private:
    QString certificate_;
};

} // namespace Korvid
