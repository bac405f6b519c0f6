#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/desktop/ShareTarget.h"

#include <QDBusConnection>
#include <QObject>

namespace Korvid {

/// Passes a file on through the desktop portal: to a mail draft (org.freedesktop.portal.Email), to an application
/// that the user picks (org.freedesktop.portal.OpenURI, asking), or to a copy saved through the desktop's file dialog
/// (org.freedesktop.portal.FileChooser). The portal reads the file from a descriptor, so sandboxed applications get
/// it too. UI thread.
class PortalSharing final : public QObject, public LifetimeBound {
    Q_OBJECT

public:
    explicit PortalSharing(const QDBusConnection& bus = QDBusConnection::sessionBus());

    /// Ends once the portal has taken the file, or the user cancelled its dialog. Fails with NotSupportedException
    /// where the desktop lacks that portal, and with IOException when the file cannot be read or the copy not written
    /// or the portal could not pass it on.
    Task<> ShareAsync(ShareTarget target, QString path, QString title);

private:
    Task<> MailAsync(QString path, QString title);
    Task<> OpenWithAsync(QString path);
    Task<> SaveCopyAsync(QString path, QString title);

    QDBusConnection bus_;
    ThreadAffinity thread_;
};

} // namespace Korvid
