#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "framework/components/ComponentConstructor.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"

#include <functional>

namespace Korvid {

class IHttpClientProvider;
class ISocket;
class MainMenu;
struct HostRequest;
struct HostResponse;

/// Lets an automation host drive the running application: connects to the web-socket server that the launch switch
/// "remoteControlServer" names, and answers each request with one message. It runs on the UI thread, where the pages
/// live, one request at a time, and connects again 500 ms after losing the server, for as long as it lives.
class AppRemoteControl final : public IApplicationEventReceiver, public LifetimeBound {
public:
    using SocketFactory = std::function<std::unique_ptr<ISocket>()>;

    static constexpr auto ArgumentName = "remoteControlServer";
    static constexpr std::chrono::milliseconds RetryDelay{500};

    struct Options {
        /// Where the connections come from; by default web sockets under the HTTP client's certificate policy.
        SocketFactory Sockets;
    };

    AppRemoteControl(std::shared_ptr<IHttpClientProvider> http, Deferred<MainMenu> menu, Options options);
    ~AppRemoteControl() override;

    /// Starts the client when the switch names an absolute address.
    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;

    /// A new connection for each attempt.
    std::unique_ptr<ISocket> GetClient() const;

private:
    Task<> RunSocketClientAsync(QString location);
    Task<bool> ConnectToSocketServerAsync(ISocket& client, QString location);
    Task<> ReceiveAsync(ISocket& client);
    /// Whether the connection stays: a request that cannot be read or carried out costs it.
    Task<bool> HandleDataAsync(QByteArray data, ISocket& client);
    Task<HostResponse> CarryOutAsync(HostRequest request);

    const Deferred<MainMenu> menu_;
    SocketFactory sockets_;
    CancellationSource stopping_;
    /// The connection of the moment, or null.
    ISocket* client_ = nullptr;
    const ThreadAffinity thread_;
};

} // namespace Korvid
