/*
 * Keeps a socket connection to an automation host and answers its requests in turn. The launch
 * switch starts a detached loop that makes a socket, connects it and passes it to the receive
 * loop, where a message is parsed, carried out and answered before the next is read. When the
 * connection ends, for whatever reason, the outer loop drops the socket, waits and starts again
 * with a new one. The destructor cancels that wait and aborts the socket in use, which client_
 * points to without owning it.
 */
#include "ui/shell/remote/AppRemoteControl.h"

#include "foundation/launch/CommandLineArguments.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/Timers.h"
#include "platform/http/IHttpClientProvider.h"
#include "platform/sockets/Socket.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shell/remote/HostMessages.h"
#include "ui/shell/remote/RemoteControlActions.h"

namespace Korvid {
namespace {

using RemoteControl::ActionType;

QString NameOf(int action) {
    switch (ActionType(action)) {
    case ActionType::Ping:
        return u"Ping"_s;
    case ActionType::ScrollToElement:
        return u"ScrollToElement"_s;
    case ActionType::GetElementInfo:
        return u"GetElementInfo"_s;
    case ActionType::GetMainMenuInfo:
        return u"GetMainMenuInfo"_s;
    case ActionType::SelectTab:
        return u"SelectTab"_s;
    case ActionType::ScrollTheElement:
        return u"ScrollTheElement"_s;
    }
    // Reached for a number without an enumerator, which is kept as sent: 9 is logged as "9".
    return QString::number(action);
}

} // namespace

AppRemoteControl::AppRemoteControl(std::shared_ptr<IHttpClientProvider> http, Deferred<MainMenu> menu, Options options)
    : menu_(std::move(menu)), sockets_(std::move(options.Sockets)) {
    // A factory from the options wins, and http is then not touched. Otherwise the policy is read
    // once, here, and captured for all later sockets; http itself is not stored.
    if (!sockets_)
        sockets_ = [policy = http->GetCertificatePolicy()] { return std::make_unique<Socket>(policy); };
}

AppRemoteControl::~AppRemoteControl() {
    // Cancelled before the abort, so that a loop woken by the abort finds its retry wait already
    // cancelled.
    stopping_.Cancel();
    // Ends the wait for the next request, so that the connection goes with this object.
    if (client_)
        client_->Abort();
}

void AppRemoteControl::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    thread_.Check();
    const std::optional<QString> server = arguments.TryPopArgumentValue(QString::fromLatin1(ArgumentName));
    if (!server || server->isEmpty())
        return;
    Log::LogDebug("Command line parameter for remote control server: {}", *server);
    // Strict mode makes a malformed address invalid, where Qt's default mode would try to repair
    // it.
    const QUrl address(*server, QUrl::StrictMode);
    if (!address.isValid() || address.isRelative() || address.host().isEmpty()) {
        Log::LogError("Command line parameter for remote control server is not valid!");
        return;
    }
    Detach(RunSocketClientAsync(*server));
}

std::unique_ptr<ISocket> AppRemoteControl::GetClient() const {
    thread_.Check();
    return sockets_();
}

Task<> AppRemoteControl::RunSocketClientAsync(QString location) {
    Log::LogInfo("Connecting to: {}", location);
    while (true) {
        std::unique_ptr<ISocket> client;
        try {
            client = GetClient();
            client_ = client.get();
            if (co_await ConnectToSocketServerAsync(*client, location)) {
                Log::LogInfo("Connected to: {}", location);
                co_await ReceiveAsync(*client);
            }
        } catch (...) {
            Log::LogInfo("Connection to remote control server lost. Retrying to connect to {}. ({})", location,
                         MessageOf(std::current_exception()));
        }
        // Cleared before the socket is destroyed, so that the destructor cannot abort a dangling
        // pointer. The explicit reset frees the socket now; otherwise it would live through the
        // wait below.
        client_ = nullptr;
        client.reset();
        // Stands outside the try, so that an exception from the wait ends the loop instead of
        // being logged as a lost connection. It could not move into the catch block either, as C++
        // forbids co_await there.
        co_await Delay(RetryDelay, stopping_.Token());
    }
}

// Reports failure as false instead of throwing, so a server that is not up yet costs a debug line
// and not the message about a lost connection.
Task<bool> AppRemoteControl::ConnectToSocketServerAsync(ISocket& client, QString location) {
    Log::LogDebug("try to connect to: {}", location);
    try {
        co_await client.ConnectAsync(location);
        co_return true;
    } catch (...) {
        Log::LogDebug("Connection failed: {}", MessageOf(std::current_exception()));
        co_return false;
    }
}

Task<> AppRemoteControl::ReceiveAsync(ISocket& client) {
    while (true) {
        // The socket gives whole messages, however many frames and reads they took.
        const std::optional<SocketMessage> message = co_await client.ReceiveAsync();
        if (!message)
            break;
        Log::LogDebug("Received {} Bytes.", message->Data.size());
        if (message->Type == SocketMessage::Kind::Close) {
            Log::LogInfo("Connection closed by remote server");
            break;
        }
        if (!co_await HandleDataAsync(message->Data, client))
            break;
    }
    // Reached by each break above. When receiving throws, this is skipped and the caller's reset
    // disposes of the socket.
    client.Abort();
    co_await client.CloseAsync();
}

Task<bool> AppRemoteControl::HandleDataAsync(QByteArray data, ISocket& client) {
    thread_.Check();
    // A request that cannot be parsed, an action that throws and a failed send all end as false.
    // The host then gets no failed answer, only the end of the connection.
    try {
        Log::LogDebug("Received Data: {}.", QString::fromUtf8(data));
        const std::optional<HostRequest> request = HostRequest::Parse(data);
        if (!request) {
            Log::LogDebug("Data cold not be deserialized.");
            co_return false;
        }
        Log::LogDebug("Id is: {}", request->Id);
        Log::LogDebug("Action type is: {}", NameOf(request->ActionType));
        const HostResponse response = co_await CarryOutAsync(*request);
        co_await client.SendAsync(response.ToJson());
        co_return true;
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"HandleDataAsync"_s);
        co_return false;
    }
}

Task<HostResponse> AppRemoteControl::CarryOutAsync(HostRequest request) {
    switch (ActionType(request.ActionType)) {
    case ActionType::Ping:
        co_return HostResponse::For(request).Succeed(u"You pinged me!"_s);
    case ActionType::ScrollToElement:
        co_return co_await RemoteControlActions::ActionScrollToAsync(request);
    case ActionType::GetElementInfo:
        co_return co_await RemoteControlActions::ActionGetElementInfoAsync(request);
    case ActionType::GetMainMenuInfo:
        co_return RemoteControlActions::GetMainMenuInfo(request, *menu_());
    case ActionType::SelectTab:
        co_return RemoteControlActions::ActionSelectTab(request);
    case ActionType::ScrollTheElement:
        co_return co_await RemoteControlActions::ActionScrollTheAsync(request);
    }
    // An unknown number, such as 9, is still a readable request: it gets a failed answer, and the
    // connection stays open for the next one.
    HostResponse unsupported = HostResponse::For(request);
    unsupported.Status = HostResponseStatus::Failed;
    unsupported.StatusCode = HostResponseStatusCode::TypeNotSupported;
    unsupported.Message = u"ActionType is not supported."_s;
    co_return unsupported;
}

} // namespace Korvid
