#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/objects/IJsObject.h"

#include <QUrl>

#include <functional>

namespace Korvid {

class HotReloadStatusModel;
class ICustomizingEngine;
class IHttpClient;
class ISocket;

/// The module "hotReload/v1", which the package manager offers in development mode only. A package built for a
/// development server brings an update client that expects a browser; this gives it the web sockets, requests,
/// script loading and global objects that it uses, runs what it fetches in the engine and follows its status reports.
///
/// Belongs to the UI thread. Its module methods start on the script thread and return at once; sockets live on the
/// UI thread, requests wherever their answers arrive.
class HotReloadClient final : public ICustomizationInterfaceProvider, public LifetimeBound {
public:
    using SocketFactory = std::function<std::unique_ptr<ISocket>()>;
    /// Hands the package its configuration again. Any thread.
    using ConfigurationLoader = std::function<Task<>()>;

    /// `server` is the development server's absolute address, against which scripts' addresses are resolved.
    HotReloadClient(QUrl server, std::shared_ptr<ICustomizingEngine> engine, std::shared_ptr<IHttpClient> http,
                    SocketFactory sockets, ConfigurationLoader reloadConfiguration);
    ~HotReloadClient() override;

    /// Run after the package's "index.js": lets the update client follow the server.
    static QString StartupCode();
    /// What the module gives scripts as `location`: that of the server's "index.js".
    static ValueMap LocationOf(const QUrl& startupFile);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// Shown by the status bar. Never null.
    const std::shared_ptr<HotReloadStatusModel>& Status() const { return status_; }

    /// After an update has been applied: open pages build themselves again. UI thread.
    Event<> HotReloadOccurred;

    /// Connects to `location` and reports to the callbacks "onOpen", "onMessage" with each whole text message, and
    /// "onClose" once when the connection ends or cannot be made. Gives an id of the socket.
    QString CreateWebSocket(QString location, JsObjectPtr callbacks);
    /// Sends a request without a body and calls `callback(status, text)` once; status 0 and no text when no answer
    /// came.
    void Request(QString method, QString url, JsObjectPtr callback);
    /// Hands the package its configuration again, fetches the script and runs it, unless the server refuses it.
    void LoadScript(QString source);
    /// Lets the script services drop what the update replaces, while the update client applies it.
    void PrepareHotReload();
    /// One report of the update client; see HotReloadStatusModel::Apply. Null is none.
    void NotifyHmrStatus(Value report);

private:
    QUrl Resolve(const QString& address) const;

    const QUrl server_;
    const std::shared_ptr<ICustomizingEngine> engine_;
    const std::shared_ptr<IHttpClient> http_;
    const SocketFactory sockets_;
    const ConfigurationLoader reloadConfiguration_;
    const std::shared_ptr<HotReloadStatusModel> status_;
    ThreadAffinity uiThread_;
    /// Bound by the first module call.
    ThreadAffinity scriptThread_{ThreadAffinity::FirstUse{}};
    /// Cancelled as this goes: its sockets are cut, which would otherwise wait for the server for ever.
    CancellationSource closing_;
};

} // namespace Korvid
