#pragma once

#include <QList>
#include <QSslCertificate>
#include <QStringList>

#include <exception>
#include <mutex>
#include <optional>

class QSslConfiguration;
class QSslError;

namespace Korvid {

/// Decides which servers are trusted: those under the system's roots or, once root thumbprints are listed, those
/// under the listed roots only. Thread-safe.
///
/// No handshake error is ever ignored. A listed root that the system does not have is taken from the chain of a failed
/// handshake and made an anchor; the connection is then tried again and verified in full.
class CertificatePolicy {
public:
    /// Takes comma-separated SHA-1 thumbprints in either case; none restores the system's roots.
    void SetAcceptedRoots(const QString& thumbprints);
    QStringList AcceptedRoots() const;

    /// The configuration for a new connection.
    QSslConfiguration Configuration() const;
    /// Changes whenever Configuration does: a handshake that failed under an older revision is worth repeating.
    int Revision() const;
    /// Makes anchors of the listed roots among the certificates of a failed handshake.
    void LearnRoots(const QList<QSslError>& errors);
    /// The cause to report for a refused handshake. Under the system's roots that is a logged
    /// SslCertificateException, which lets the sign-in name an intercepting proxy; under listed roots there is none.
    std::exception_ptr ReportRefusal(const QList<QSslError>& errors, const QList<QSslCertificate>& chain) const;

private:
    bool IsListed(const QSslCertificate& certificate) const;

    mutable std::mutex mutex_;
    QStringList acceptedRoots_;
    QList<QSslCertificate> anchors_;
    int revision_ = 0;
};

} // namespace Korvid
