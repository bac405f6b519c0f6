/*
 * Makes calls of the desktop portal whose real answer arrives later, as a signal on a request
 * object. Each call gets its own token, from which the object's path is worked out beforehand, so
 * that a PendingPortalRequest can listen before the call goes out. The reply to the call itself
 * matters only when it is an error; otherwise the signal, or the end of the owner, completes the
 * task.
 */
#include "platform/desktop/PortalRequest.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "framework/tasks/TaskCompletionSource.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUuid>

namespace Korvid {
namespace {

constexpr auto Service = "org.freedesktop.portal.Desktop";
constexpr auto Path = "/org/freedesktop/portal/desktop";
constexpr auto RequestInterface = "org.freedesktop.portal.Request";

/// Where the portal announces the answer to a request with this token.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
    // The portal forms the path from the caller's unique bus name without its colon and with
    // underscores for dots: ":1.42" becomes "1_42".
    const QString sender = bus.baseService().mid(1).replace(u'.', u'_');
    return Format("/org/freedesktop/portal/desktop/request/{}/{}", sender, token);
}

} // namespace

/// Waits for the Response signal of one request, and deletes itself once that or a failed call has ended it.
class PendingPortalRequest final : public QObject {
    Q_OBJECT

public:
    PendingPortalRequest(QDBusConnection bus, const QString& token, QObject* owner)
        : QObject(owner), bus_(std::move(bus)), path_(RequestPath(bus_, token)) {
        // The answer can come before the reply to the call, so its signal is connected first.
        bus_.connect(Service, path_, RequestInterface, "Response", this, SLOT(OnResponse(uint, QVariantMap)));
    }

    ~PendingPortalRequest() override {
        bus_.disconnect(Service, path_, RequestInterface, "Response", this, SLOT(OnResponse(uint, QVariantMap)));
        // Does nothing if an answer or an error has already been set. Otherwise the owner went
        // first, and whoever awaits the task gets a cancellation instead of waiting forever.
        answer_.TrySetResult(PortalAnswer{PortalAnswer::Cancelled, {}});
    }

    Task<PortalAnswer> AnswerAsync() const { return answer_.GetTask(); }

    void Fail(std::exception_ptr error) {
        answer_.TrySetException(std::move(error));
        // Deletion is deferred because this runs inside a callback of the request's own child, the
        // watcher.
        deleteLater();
    }

private Q_SLOTS:
    void OnResponse(uint response, const QVariantMap& results) {
        answer_.TrySetResult(PortalAnswer{response, results});
        deleteLater();
    }

private:
    QDBusConnection bus_;
    const QString path_;
    TaskCompletionSource<PortalAnswer> answer_;
};

Task<PortalAnswer> CallPortalAsync(QDBusConnection bus, PortalCall call, QObject* owner) {
    if (!bus.isConnected())
        throw NotSupportedException(call.Unsupported);
    // Id128 writes the id as plain hexadecimal digits. Braces or hyphens would not be allowed in
    // the object path that the token ends up in.
    const QString token = u"tambrel"_s + QUuid::createUuid().toString(QUuid::Id128);
    auto* request = new PendingPortalRequest(bus, token, owner);
    // Taken now, as the request may have deleted itself by the time the answer is awaited.
    const Task<PortalAnswer> answer = request->AnswerAsync();

    // Tells the portal to use the token for its request object, which is what makes the path
    // computed above the right one.
    call.Options.insert(u"handle_token"_s, token);
    auto message = QDBusMessage::createMethodCall(Service, Path, call.Interface, call.Method);
    message.setArguments(call.Arguments << call.Options);
    // The watcher belongs to the request, so an answer that comes before the reply removes both,
    // and the lambda never sees a deleted request.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), request);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, request,
                     [request, watcher, method = call.Method, unsupported = call.Unsupported] {
                         watcher->deleteLater();
                         const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                         // Success only means that the portal accepted the call; the request stays
                         // open for its signal.
                         if (!reply.isError())
                             return;
                         Log::LogInfo("The desktop portal refused {}: {}", method, reply.error().message());
                         // Whatever the error was, the caller gets the text for an unsupported
                         // call; the log line above keeps the actual message.
                         request->Fail(std::make_exception_ptr(NotSupportedException(unsupported)));
                     });
    co_return co_await answer;
}

} // namespace Korvid

#include "PortalRequest.moc"
