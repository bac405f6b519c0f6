/*
 * Keeps the accepted root thumbprints together with the certificates that match them, and builds
 * TLS configurations from both. A new list picks its anchors from the system's roots; a listed
 * root that turns up in the errors of a handshake joins them later. Either change raises the
 * revision, which a caller can compare with the one its connection began under. One mutex guards
 * the list, the anchors and the revision.
 */
#include "platform/http/CertificatePolicy.h"

#include "foundation/logging/Log.h"
#include "platform/http/HttpExceptions.h"

#include <QSslConfiguration>
#include <QSslError>

namespace Korvid {
namespace {

QString DescribeErrors(const QList<QSslError>& errors) {
    QStringList texts;
    for (const QSslError& error : errors)
        texts.append(error.errorString());
    // Several certificates of one chain can fail for the same reason, so each text is kept once.
    texts.removeDuplicates();
    return texts.join(u", ");
}

QString DescribeCertificate(const QSslCertificate& certificate) {
    return certificate.isNull() ? u"<root cert is null>"_s : certificate.toText();
}

} // namespace

void CertificatePolicy::SetAcceptedRoots(const QString& thumbprints) {
    const std::scoped_lock lock(mutex_);
    acceptedRoots_.clear();
    for (const QString& entry : thumbprints.split(u',')) {
        // Blank entries are dropped: " ab12 ,,CD" gives "AB12" and "CD". The upper case matters,
        // as IsListed compares with upper-case digits.
        if (const QString thumbprint = entry.trimmed().toUpper(); !thumbprint.isEmpty())
            acceptedRoots_.append(thumbprint);
    }
    anchors_ = acceptedRoots_.isEmpty() ? QList<QSslCertificate>() : QSslConfiguration::systemCaCertificates();
    // IsListed reads acceptedRoots_, so the new list has to be complete before this filter runs.
    anchors_.removeIf([this](const QSslCertificate& certificate) { return !IsListed(certificate); });
    ++revision_;
}

QStringList CertificatePolicy::AcceptedRoots() const {
    const std::scoped_lock lock(mutex_);
    return acceptedRoots_;
}

QSslConfiguration CertificatePolicy::Configuration() const {
    const std::scoped_lock lock(mutex_);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The test is on the list, not on the anchors: when no listed root is known yet, the empty set
    // is applied and no root is trusted until LearnRoots adds one.
    if (!acceptedRoots_.isEmpty())
        configuration.setCaCertificates(anchors_); // Also stops Qt from loading system roots on demand.
    return configuration;
}

int CertificatePolicy::Revision() const {
    const std::scoped_lock lock(mutex_);
    return revision_;
}

void CertificatePolicy::LearnRoots(const QList<QSslError>& errors) {
    const std::scoped_lock lock(mutex_);
    for (const QSslError& error : errors) {
        // Skipping known anchors leaves the revision alone, so a handshake that fails again over
        // the same root does not look worth repeating.
        if (IsListed(error.certificate()) && !anchors_.contains(error.certificate())) {
            anchors_.append(error.certificate());
            ++revision_;
        }
    }
}

std::exception_ptr CertificatePolicy::ReportRefusal(const QList<QSslError>& errors,
                                                    const QList<QSslCertificate>& chain) const {
    // AcceptedRoots takes the mutex itself, so this method must not hold it here.
    if (!AcceptedRoots().isEmpty())
        return nullptr;
    const QSslCertificate root = chain.isEmpty() ? QSslCertificate() : chain.last();
    // Most servers leave the root out of their chain; the issuer of the last certificate names it either way.
    const QString name = root.issuerDisplayName();
    Log::LogError("Ssl Policy Error Type: {}, name of the untrusted certificate: {}. Make sure no SSL Interception is "
                  "active. Details:\r\n{}",
                  DescribeErrors(errors), name, DescribeCertificate(root));
    return std::make_exception_ptr(SslCertificateException(name));
}

// The caller holds mutex_; locking again here would deadlock. A null certificate never matches.
bool CertificatePolicy::IsListed(const QSslCertificate& certificate) const {
    return !certificate.isNull() &&
           acceptedRoots_.contains(QString::fromLatin1(certificate.digest(QCryptographicHash::Sha1).toHex().toUpper()));
}

} // namespace Korvid
