/*
 * Reads, writes and deletes secrets through QtKeychain jobs, whose finished signals are turned
 * into tasks. When a job reports that an entry was not found, a second question goes straight to
 * the Secret Service over D-Bus, and only an empty answer there counts as absence. Every other
 * failure becomes a SecureStorageException. Removing builds on reading, so it goes through the
 * same check both before and after the deletion.
 */
#include "platform/secrets/KeyringSecretStore.h"

#include "framework/tasks/TaskCompletionSource.h"

#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <qt6keychain/keychain.h>

namespace Korvid {
namespace {

using Attributes = QMap<QString, QString>;
/// The unlocked and the locked items.
using SearchReply = QDBusPendingReply<QList<QDBusObjectPath>, QList<QDBusObjectPath>>;

[[noreturn]] void ThrowUnavailable(const QString& reason) {
    throw SecureStorageException(
        Format("The keyring cannot be used: {}. Start or unlock a Secret Service, such as GNOME Keyring.", reason));
}

// What is copied out of a job while it still exists, since the job is gone by the time the
// awaiting code goes on.
struct Outcome {
    QKeychain::Error Error;
    QString ErrorText;
    QString Text;

    // Lets "not found" pass, so a caller must still tell it from success.
    void ThrowIfFailed() const {
        if (Error != QKeychain::NoError && Error != QKeychain::EntryNotFound)
            ThrowUnavailable(ErrorText);
    }
};

/// The job deletes itself when it is done.
Task<Outcome> RunAsync(QKeychain::Job* job, const QString& key) {
    const TaskCompletionSource<Outcome> done;
    // Connected before the start, so that the end of the job cannot be missed. The lambda holds
    // its own copy of the completion source, because this function returns long before the signal
    // comes.
    QObject::connect(job, &QKeychain::Job::finished, job, [done, job] {
        // Only a read job carries a text; for writing and deleting the cast gives null and the
        // text stays empty.
        const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job);
        done.TrySetResult({job->error(), job->errorString(), read ? read->textData() : QString()});
    });
    job->setKey(key);
    job->start();
    return done.GetTask();
}

Task<SearchReply> SearchItemsAsync(const Attributes& attributes) {
    // QtDBus can marshal the map only once its type is registered; repeating the registration does
    // no harm.
    qDBusRegisterMetaType<Attributes>();
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s,
                                                       u"org.freedesktop.Secret.Service"_s, u"SearchItems"_s);
    call << QVariant::fromValue(attributes);
    const QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call);
    if (pending.isFinished())
        return TaskFromResult(SearchReply(pending)); // Without a bus, a watcher would never report.
    const TaskCompletionSource<SearchReply> done;
    auto* watcher = new QDBusPendingCallWatcher(pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [done, watcher] {
        done.TrySetResult(SearchReply(*watcher));
        // Deleted later rather than at once, because the watcher is still emitting the signal that
        // runs this lambda.
        watcher->deleteLater();
    });
    return done.GetTask();
}

} // namespace

// Ends in one of three ways: the text, nothing once the absence is confirmed, or an exception.
Task<std::optional<QString>> KeyringSecretStore::GetAsync(QString key) {
    thread_.Check();
    const Outcome outcome = co_await RunAsync(new QKeychain::ReadPasswordJob(service_), key);
    outcome.ThrowIfFailed();
    if (outcome.Error == QKeychain::NoError)
        co_return outcome.Text;
    // Reached only for "not found", as any other error has thrown above.
    co_await ConfirmAbsentAsync(key);
    co_return std::nullopt;
}

Task<> KeyringSecretStore::SetAsync(QString key, QString value) {
    thread_.Check();
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setTextData(value);
    const Outcome outcome = co_await RunAsync(job, key);
    // Stricter than `ThrowIfFailed`: for a write, "not found" is a failure too, because the secret
    // was not stored.
    if (outcome.Error != QKeychain::NoError)
        ThrowUnavailable(outcome.ErrorText);
}

// The read comes first because it supplies the result, and it throws on a locked keyring before
// anything is deleted. It also makes the thread check for this method.
Task<bool> KeyringSecretStore::RemoveAsync(QString key) {
    if (!co_await GetAsync(key))
        co_return false;
    (co_await RunAsync(new QKeychain::DeletePasswordJob(service_), key)).ThrowIfFailed();
    // The deletion may itself have ended with "not found", so success is reported only once the
    // service no longer lists the item.
    co_await ConfirmAbsentAsync(key);
    co_return true;
}

/// QtKeychain says "not found" also when the user declines to unlock the keyring. Taking that for an empty store would
/// sign the user out and drop their unsent changes, so the service is asked whether there is an item, locked or not.
Task<> KeyringSecretStore::ConfirmAbsentAsync(QString key) const {
    // The attributes have to be the ones that QtKeychain files its items under. With others the
    // search would find nothing, and a locked keyring would pass for an empty one.
    const SearchReply reply = co_await SearchItemsAsync({{u"server"_s, service_}, {u"user"_s, key}});
    if (reply.isError())
        ThrowUnavailable(reply.error().message());
    // An item in either list contradicts the "not found", even one that the service lists as
    // unlocked.
    if (!reply.argumentAt<0>().isEmpty() || !reply.argumentAt<1>().isEmpty())
        ThrowUnavailable(u"it is locked"_s);
}

} // namespace Korvid
