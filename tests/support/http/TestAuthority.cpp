/*
 * Makes a root certificate and server certificates signed by it by running the openssl program in
 * a temporary folder. The constructor creates the root's files, which every later call reads.
 * Issuing overwrites the leaf files, but the configuration already returned holds its own key and
 * chain.
 */
#include "support/http/TestAuthority.h"

#include "framework/errors/Exception.h"

#include <QProcess>
#include <QSslKey>

namespace Korvid {
namespace {

// The keys are written without a passphrase, so they load unattended.
constexpr auto NewKey = "-newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes";

} // namespace

TestAuthority::TestAuthority() {
    Run(Format(R"(req -x509 {} -keyout root.key -out root.pem -subj "/CN=Test Root")", NewKey));
}

QSslCertificate TestAuthority::Root() const {
    return QSslCertificate::fromPath(folder_.filePath(u"root.pem"_s)).first();
}

QString TestAuthority::Thumbprint() const {
    return QString::fromLatin1(Root().digest(QCryptographicHash::Sha1).toHex());
}

QSslConfiguration TestAuthority::Issue(const QString& host, int days) const {
    Run(Format("req {} -keyout leaf.key -out leaf.csr -subj /CN={}", NewKey, host));
    Run(Format("x509 -req -in leaf.csr -CA root.pem -CAkey root.key -days {} -out leaf.pem", days));
    QFile key(folder_.filePath(u"leaf.key"_s));
    key.open(QIODevice::ReadOnly);
    QSslConfiguration server = QSslConfiguration::defaultConfiguration();
    // The server asks its clients for no certificate.
    server.setPeerVerifyMode(QSslSocket::VerifyNone);
    server.setPrivateKey(QSslKey(&key, QSsl::Ec));
    server.setLocalCertificateChain(QSslCertificate::fromPath(folder_.filePath(u"leaf.pem"_s)) << Root());
    return server;
}

void TestAuthority::Run(const QString& command) const {
    QProcess openssl;
    openssl.setWorkingDirectory(folder_.path());
    // Splitting respects double quotes, so "/CN=Test Root" stays one argument despite its space.
    openssl.start(u"openssl"_s, QProcess::splitCommand(command));
    // The wait also fails if openssl cannot be started.
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw Exception(Format("openssl {} failed: {}", command, openssl.readAllStandardError().constData()));
}

} // namespace Korvid
