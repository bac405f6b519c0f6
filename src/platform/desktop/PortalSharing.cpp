/*
 * Passes one file to the desktop in one of three ways, each a coroutine around a single portal
 * call. Mail and opening with another application hand over an open descriptor, whereas saving a
 * copy only asks the portal for a destination and then copies the file itself. All three treat a
 * failed answer as an error and a cancelled one as a normal end.
 */
#include "platform/desktop/PortalSharing.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "framework/tasks/Executor.h"
#include "platform/desktop/PortalRequest.h"
#include "platform/files/FileSystem.h"

#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QFileInfo>

namespace Korvid {
namespace {

/// The portal takes the descriptor, not the path: it checks what the descriptor is and hands on its own.
QDBusUnixFileDescriptor OpenForPortal(const QString& path) {
    // Opening happens before the portal is called, so an unreadable file fails with an IOException
    // and no dialog appears.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException(Format("The file '{}' cannot be read: {}", path, file.errorString()));
    // The descriptor duplicates the file's, which closes with `file`.
    return QDBusUnixFileDescriptor(file.handle());
}

/// What the save dialog proposes: the title that the user knows the file by, with the file's extension. Stored files
/// are named by their ids.
QString CopyName(const QString& path, const QString& title) {
    // A slash would read as a folder separator in a file name: the title "Plan 1/2" for a stored
    // "81.pdf" becomes "Plan 1_2.pdf".
    QString name = title.trimmed().replace(u'/', u'_');
    const QString extension = QFileInfo(path).suffix();
    // The comparison ignores case, so "Plan.PDF" is kept and does not turn into "Plan.PDF.pdf".
    if (!extension.isEmpty() && !name.endsWith(u'.' + extension, Qt::CaseInsensitive))
        name += u'.' + extension;
    return name;
}

/// A failure that the portal itself reports, as a cancellation does not count.
void ThrowIfFailed(const PortalAnswer& answer, const char* what) {
    if (answer.Response == PortalAnswer::Failed)
        throw IOException(Format("The desktop could not {}.", what));
}

} // namespace

PortalSharing::PortalSharing(const QDBusConnection& bus) : bus_(bus) {
    // The mail call sends its attachments as a list of descriptors, which Qt cannot marshal until
    // the list type is registered.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
}

// Not a coroutine itself: the thread check and the exception for an unknown target reach the
// caller directly, not through the returned task.
Task<> PortalSharing::ShareAsync(ShareTarget target, QString path, QString title) {
    thread_.Check();
    switch (target) {
    case ShareTarget::Mail:
        return MailAsync(std::move(path), std::move(title));
    case ShareTarget::OpenWith:
        return OpenWithAsync(std::move(path));
    case ShareTarget::SaveCopy:
        return SaveCopyAsync(std::move(path), std::move(title));
    }
    throw ArgumentOutOfRangeException(u"target"_s, u"There is no such way of sharing."_s);
}

// The portal takes a list of attachments; this sends a list of one, with the title as the subject.
// The options keep the descriptor open until the coroutine ends.
Task<> PortalSharing::MailAsync(QString path, QString title) {
    const QVariantMap options{{"subject", title}, {"attachment_fds", QVariant::fromValue(QList{OpenForPortal(path)})}};
    const PortalAnswer answer = co_await CallPortalAsync(bus_,
                                                         {u"org.freedesktop.portal.Email"_s,
                                                          u"ComposeEmail"_s,
                                                          {QString()},
                                                          options,
                                                          u"There is no mail application on this desktop."_s},
                                                         this);
    ThrowIfFailed(answer, "start a mail");
}

// The "ask" option makes the desktop let the user choose, even where a default application exists
// for the file type.
Task<> PortalSharing::OpenWithAsync(QString path) {
    const QVariantList arguments{QString(), QVariant::fromValue(OpenForPortal(path))};
    const PortalAnswer answer =
        co_await CallPortalAsync(bus_,
                                 {u"org.freedesktop.portal.OpenURI"_s,
                                  u"OpenFile"_s,
                                  arguments,
                                  {{"ask", true}},
                                  u"This desktop cannot open the file with another application."_s},
                                 this);
    ThrowIfFailed(answer, "open the file");
}

// Works in two steps: the dialog yields only an address, and nothing is written until the user has
// confirmed one. The title serves both as the dialog's heading and, through CopyName, as the
// proposed file name.
Task<> PortalSharing::SaveCopyAsync(QString path, QString title) {
    const QVariantMap options{{"modal", true}, {"current_name", CopyName(path, title)}};
    const PortalAnswer answer = co_await CallPortalAsync(bus_,
                                                         {u"org.freedesktop.portal.FileChooser"_s,
                                                          u"SaveFile"_s,
                                                          {QString(), title},
                                                          options,
                                                          u"There is no file dialog on this desktop."_s},
                                                         this);
    ThrowIfFailed(answer, "show its file dialog");
    const QStringList uris = answer.Results.value(u"uris"_s).toStringList();
    // A cancelled dialog ends the task without an error and without a copy. Failures have been
    // thrown already, so what remains here is Cancelled or an answer with no address.
    if (answer.Response != PortalAnswer::Done || uris.isEmpty())
        co_return;
    const QUrl target(uris.front());
    // The copy is made with plain file paths, so an address with another scheme than "file" has no
    // path to write to.
    if (!target.isLocalFile())
        throw IOException(Format("A copy cannot be saved at '{}'.", target.toString()));
    // The dialog has asked before an existing file is replaced.
    co_await Executor::Pool()->RunAsync(
        [path, copy = target.toLocalFile()] { FileSystem::CopyFile(path, copy, true); });
}

} // namespace Korvid
