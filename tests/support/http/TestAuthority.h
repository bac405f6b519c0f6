#pragma once

#include "framework/support/Prelude.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace Korvid {

/// A private certificate authority, new for each instance but always named "Test Root".
class TestAuthority {
public:
    TestAuthority();

    QSslCertificate Root() const;
    /// Of the root, in lower case.
    QString Thumbprint() const;
    /// A server's key and chain (its certificate, then the root). A negative `days` has expired.
    QSslConfiguration Issue(const QString& host = u"localhost"_s, int days = 2) const;

private:
    void Run(const QString& command) const;

    QTemporaryDir folder_;
};

} // namespace Korvid
