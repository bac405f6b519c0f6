#include "scripting/runtime/ScriptSource.h"

#include "framework/tasks/Executor.h"
#include "platform/http/IHttpClientProvider.h"

#include <QFile>
#include <QStringDecoder>

namespace Korvid {

QString ReadScriptFile(const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw IOException(Format("Could not read the script '{}': {}", path, file.errorString()));
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8))(bytes);
}

Task<QString> GetScriptAsync(const QString& path, const std::shared_ptr<IHttpClientProvider>& httpClients) {
    if (!path.startsWith(u"http:"))
        return Executor::Pool()->RunAsync([path] { return ReadScriptFile(path); });
    if (!httpClients)
        throw InvalidOperationException(
            u"Service.httpClient is not set! Make sure it is initialized in the Service class before it is used."_s);

    const std::shared_ptr<IHttpClient> client = httpClients->GetHttpClient();
    // A development server answers only when it has finished compiling.
    client->SetTimeout(24h);
    return client->GetStringAsync(QUrl(path));
}

} // namespace Korvid
