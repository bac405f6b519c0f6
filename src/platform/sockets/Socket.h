#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/sockets/ISocket.h"

#include <QUrl>

namespace Korvid {

class CertificatePolicy;

/// A web-socket client under the application's certificate policy. Belongs to the thread that uses it.
///
/// Qt 6.4 refuses a text whose frames split a character, although servers may send that. Receiving then fails.
class Socket final : public ISocket {
public:
    explicit Socket(std::shared_ptr<CertificatePolicy> certificates);
    ~Socket() override;

    /// The address that ConnectAsync connects to for `host`.
    static QUrl AddressFor(const QString& host);

    Task<> ConnectAsync(QString host) override;
    Task<std::optional<SocketMessage>> ReceiveAsync() override;
    Task<> SendAsync(QByteArray text) override;
    void Abort() override;
    Task<> CloseAsync() override;

private:
    class Connection;

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const std::shared_ptr<CertificatePolicy> certificates_;
    std::unique_ptr<Connection> connection_;
};

} // namespace Korvid
