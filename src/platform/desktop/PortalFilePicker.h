#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/desktop/IPlatformHost.h"

#include <QDBusConnection>
#include <QObject>

namespace Korvid {

/// The desktop's own dialog for opening a file, through the desktop portal (org.freedesktop.portal.FileChooser), so
/// that it looks and behaves as every other program's. UI thread.
class PortalFilePicker final : public QObject, public LifetimeBound {
    Q_OBJECT

public:
    explicit PortalFilePicker(const QDBusConnection& bus = QDBusConnection::sessionBus());

    /// Nothing when the user cancels. Fails with NotSupportedException where the desktop has no portal.
    Task<std::optional<QUrl>> PickFileAsync(FilePickerOptions options, QString title);

private:
    QDBusConnection bus_;
    ThreadAffinity thread_;
    bool open_ = false;
};

} // namespace Korvid
