#include "packages/hotreload/HotReloadClient.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"
#include "packages/IJsObjectRegistryImplementer.h"
#include "packages/hotreload/HotReloadStatusModel.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/UriMasking.h"
#include "platform/sockets/ISocket.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "scripting/modules/ScriptModule.h"

#include <QUuid>

namespace Korvid {
namespace {

/// A failing callback is the package's own business: it is logged, and the socket goes on. Failures of the development
/// server's client are logged at Error, not Fatal: a Fatal line waits for the disk, here on the UI thread, for each
/// message of a server that may send many.
Task<> DeliverAsync(JsObjectPtr callbacks, QString callback, ValueList arguments) {
    const Task<> call = callbacks->CallSynchronousPropertyAsync(callback, std::move(arguments));
    if (const std::exception_ptr error = co_await ErrorOf(call))
        Log::LogErrorException(error, u"Hot Reload Error while processing a message from Webpack dev server"_s);
}

/// Ends when the server closes, the connection is lost or cannot be made, the engine generation that the
/// callbacks belong to is gone, or `closing` is cancelled; in the first three cases "onClose" is the last call.
Task<> RunSocketAsync(std::unique_ptr<ISocket> socket, QString location, JsObjectPtr callbacks,
                      CancellationToken closing) {
    if (closing.IsCancellationRequested())
        co_return;
    // A socket that waits for the server holds the wait, and so this coroutine and the socket itself: only cutting
    // the connection lets them go. Cancelled on the UI thread, like the socket.
    const CancellationRegistration cutting = closing.Register([raw = socket.get()] { raw->Abort(); });
    if (const std::exception_ptr error = co_await ErrorOf(socket->ConnectAsync(location))) {
        if (closing.IsCancellationRequested())
            co_return;
        Log::LogErrorException(
            error, Format("The development server's socket {} cannot be opened.", MaskSecrets(QUrl(location))));
        co_await DeliverAsync(callbacks, u"onClose"_s, {});
        co_return;
    }
    Log::LogTrace("Opening Hot Reload Socket");
    co_await DeliverAsync(callbacks, u"onOpen"_s, {});
    while (callbacks->IsAlive()) {
        const Task<std::optional<SocketMessage>> receiving = socket->ReceiveAsync();
        if (const std::exception_ptr error = co_await ErrorOf(receiving)) {
            if (closing.IsCancellationRequested())
                co_return;
            Log::LogErrorException(error, u"The connection to the development server was lost."_s);
            break;
        }
        const std::optional<SocketMessage>& message = receiving.Result();
        if (!message || message->Type == SocketMessage::Kind::Close)
            break;
        if (message->Type != SocketMessage::Kind::Text)
            continue;
        const QString text = QString::fromUtf8(message->Data);
        Log::LogTrace("Sending Hot Reload Message:\\n{}", text);
        co_await DeliverAsync(callbacks, u"onMessage"_s, {text});
    }
    if (!callbacks->IsAlive()) {
        socket->Abort();
        co_return;
    }
    Log::LogTrace("Closing Hot Reload Socket");
    co_await DeliverAsync(callbacks, u"onClose"_s, {});
}

Task<> RequestAsync(std::shared_ptr<IHttpClient> http, HttpRequest request, JsObjectPtr callback) {
    int status = 0;
    QString text;
    const QString address = MaskSecrets(request.Uri);
    const Task<HttpResponse> sending = http->SendAsync(std::move(request));
    std::exception_ptr error = co_await ErrorOf(sending);
    if (!error) {
        const Task<QString> reading = sending.Result().Content->ReadTextAsync();
        error = co_await ErrorOf(reading);
        if (!error) {
            status = sending.Result().StatusCode;
            text = reading.Result();
        }
    }
    if (error)
        Log::LogErrorException(error, Format("The development server did not answer {}.", address));
    // Once only, also when it throws: the update client would take a second call for a second answer.
    if (const std::exception_ptr failure = co_await ErrorOf(callback->CallSynchronousThisAsync({status, text})))
        Log::LogErrorException(failure, Format("The handler of the answer from {} failed.", address));
}

Task<> LoadScriptAsync(std::shared_ptr<ICustomizingEngine> engine, std::shared_ptr<IHttpClient> http,
                       HotReloadClient::ConfigurationLoader reloadConfiguration, QUrl address) {
    co_await reloadConfiguration();
    const HttpResponse response = co_await http->GetAsync(address);
    const QString code = co_await response.Content->ReadTextAsync();
    // An error page is no script: running it would break the update half-way, or worse.
    if (!response.IsSuccessStatusCode()) {
        Log::LogError("The development server answered {} with {} {}; the update is not applied.", MaskSecrets(address),
                      response.StatusCode, response.ReasonPhrase);
        co_return;
    }
    co_await engine->LoadCodeAsync(code);
}

Task<> ResetRegistriesAsync(std::shared_ptr<ICustomizingEngine> engine) {
    for (const auto& provider : engine->GetRegisteredInterfacesImplementations()) {
        if (const auto registry = std::dynamic_pointer_cast<IJsObjectRegistryImplementer>(provider))
            co_await registry->ResetForHotReloadAsync();
    }
}

void LogFailure(const Task<>& task, QString message) {
    Detach([](Task<> task, QString message) -> Task<> {
        if (const std::exception_ptr error = co_await ErrorOf(task))
            Log::LogErrorException(error, message);
    }(task, std::move(message)));
}

} // namespace

HotReloadClient::HotReloadClient(QUrl server, std::shared_ptr<ICustomizingEngine> engine,
                                 std::shared_ptr<IHttpClient> http, SocketFactory sockets,
                                 ConfigurationLoader reloadConfiguration)
    : server_(std::move(server)),
      engine_(std::move(engine)),
      http_(std::move(http)),
      sockets_(std::move(sockets)),
      reloadConfiguration_(std::move(reloadConfiguration)),
      status_(Make<HotReloadStatusModel>()) {}

HotReloadClient::~HotReloadClient() {
    closing_.Cancel();
}

QString HotReloadClient::StartupCode() {
    return u"require('hotReload/v1').initialize()"_s;
}

ValueMap HotReloadClient::LocationOf(const QUrl& startupFile) {
    const int defaultPort = startupFile.scheme() == u"https" ? 443 : 80;
    return {{u"hostname"_s, startupFile.host()},
            {u"port"_s, startupFile.port(defaultPort)},
            {u"protocol"_s, startupFile.scheme()},
            {u"search"_s, startupFile.hasQuery() ? u"?"_s + startupFile.query(QUrl::FullyEncoded) : QString()}};
}

std::vector<ScriptModule> HotReloadClient::ProvidedInterfaces() {
    return {{.Name = u"hotReload"_s,
             .Wrapper = u":/packages/hotreload/hotReload.js"_s,
             .Options = {{u"location"_s, LocationOf(server_.resolved(QUrl(u"index.js"_s)))}},
             .Methods = {
                 {"CreateWebSocket", this, &HotReloadClient::CreateWebSocket},
                 {"Request", this, &HotReloadClient::Request},
                 {"LoadScript", this, &HotReloadClient::LoadScript},
                 {"PrepareHotReload", this, &HotReloadClient::PrepareHotReload},
                 {"NotifyHmrStatus", this, &HotReloadClient::NotifyHmrStatus, Executor::Ui()},
             }}};
}

QUrl HotReloadClient::Resolve(const QString& address) const {
    return server_.resolved(QUrl(address));
}

QString HotReloadClient::CreateWebSocket(QString location, JsObjectPtr callbacks) {
    scriptThread_.Check();
    if (!callbacks)
        throw ArgumentException(u"createWebSocket needs an object with onOpen, onMessage and onClose."_s);
    // A socket belongs to the thread with the event loop that serves it.
    Executor::Ui()->Post(
        [sockets = sockets_, location = std::move(location), callbacks = std::move(callbacks),
         closing = closing_.Token()] { Detach(RunSocketAsync(sockets(), location, callbacks, closing)); });
    return QUuid::createUuid().toString(QUuid::Id128);
}

void HotReloadClient::Request(QString method, QString url, JsObjectPtr callback) {
    scriptThread_.Check();
    if (!callback)
        throw ArgumentException(u"request needs a callback."_s);
    Detach(RequestAsync(http_, {.Method = method.toLatin1(), .Uri = Resolve(url)}, std::move(callback)));
}

void HotReloadClient::LoadScript(QString source) {
    scriptThread_.Check();
    const QUrl address = Resolve(source);
    LogFailure(LoadScriptAsync(engine_, http_, reloadConfiguration_, address),
               Format("The hot update {} could not be run.", MaskSecrets(address)));
}

void HotReloadClient::PrepareHotReload() {
    scriptThread_.Check();
    LogFailure(ResetRegistriesAsync(engine_), u"The script services could not drop what the hot update replaces."_s);
}

void HotReloadClient::NotifyHmrStatus(Value report) {
    uiThread_.Check();
    if (report.IsNullOrUndefined())
        return;
    if (status_->Apply(report.ToString()))
        HotReloadOccurred.Raise();
}

} // namespace Korvid
