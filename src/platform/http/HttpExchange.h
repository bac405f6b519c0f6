#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/IHttpClientProvider.h"

#include <QObject>
#include <QSslError>

class QNetworkReply;

namespace Korvid {

class Inflater;

/// One request on the wire and its answer, pulled piece by piece. Lives on the "http" thread; deleting it ends the
/// transfer.
class HttpExchange final : public QObject, public LifetimeBound {
public:
    /// Takes over `reply`. `parent` must not outlive the reply's manager. Unless `silence` is zero, a read fails with
    /// HttpTimeoutException once that long has passed without a byte going out or coming in.
    HttpExchange(QNetworkReply* reply, DecompressionMethods decompression, std::chrono::milliseconds silence,
                 QObject* parent);
    ~HttpExchange() override;

    /// The answer without its body.
    Task<HttpResponse> ReadHeadAsync(CancellationToken token);
    /// The next piece of the body; empty at the end.
    Task<QByteArray> ReadAsync(CancellationToken token);

    /// Why the handshake was refused, if it was.
    const QList<QSslError>& CertificateErrors() const { return certificateErrors_; }
    const QList<QSslCertificate>& CertificateChain() const { return certificateChain_; }

private:
    int StatusCode() const;
    Task<> NextActivityAsync(CancellationToken token);
    void StartInflating(HttpHeaders& headers);
    QByteArray TakeAvailable();
    QByteArray ReadFromReply();
    void ThrowIfIncomplete() const;
    [[noreturn]] void ThrowTransportError() const;

    QNetworkReply* const reply_;
    const DecompressionMethods decompression_;
    const std::chrono::milliseconds silence_;
    std::unique_ptr<Inflater> inflater_;
    /// What the Content-Length has promised and has not been read yet.
    qint64 missingBytes_ = 0;
    TaskCompletionSource<> activity_;
    /// Set when the last news of activity came once the silence limit was over.
    bool isSilenceOver_ = false;
    QList<QSslError> certificateErrors_;
    QList<QSslCertificate> certificateChain_;
    ThreadAffinity thread_;
};

} // namespace Korvid
