#pragma once

#include "framework/support/Prelude.h"

#include <QMap>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <optional>

namespace Korvid {

/// An HTTP server on loopback that records requests and answers with exactly the bytes a test gives it, so that they
/// can be wrong, late or cut off. It runs in the event loop of the test's thread. Unknown paths get a 404.
class StubHttpServer final : public QTcpServer {
public:
    struct Request {
        QByteArray Method;
        /// Path and query.
        QByteArray Target;
        /// By lower-case name.
        QMap<QByteArray, QByteArray> Headers;
        QByteArray Body;
    };

    using Handler = std::function<void(const Request& request, QTcpSocket& connection)>;

    /// With `tls`, it serves "https://localhost".
    explicit StubHttpServer(std::optional<QSslConfiguration> tls = std::nullopt);

    /// A complete answer; `headers` are lines without their ends.
    static QByteArray Answer(int status, const QByteArray& body = {}, const QByteArrayList& headers = {});

    void On(const QByteArray& path, Handler handler) { handlers_[path] = std::move(handler); }
    void On(const QByteArray& path, const QByteArray& answer);
    QUrl Url(const QString& target = u"/"_s) const;

    QList<Request> Requests;

private:
    void incomingConnection(qintptr descriptor) override;
    void Dispatch(const Request& request, QTcpSocket& connection);

    std::optional<QSslConfiguration> tls_;
    QMap<QByteArray, Handler> handlers_;
};

} // namespace Korvid
