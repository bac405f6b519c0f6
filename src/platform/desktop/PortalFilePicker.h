#pragma once

#include "framework/tasks/TaskCompletionSource.h"
#include "platform/desktop/IPlatformHost.h"

#include <QDBusConnection>
#include <QObject>

namespace Korvid {

/// The desktop's own dialog for opening a file, through the desktop portal (org.freedesktop.portal.FileChooser), so
/// that it looks and behaves as every other program's. UI thread.
class PortalFilePicker final : public QObject {
    Q_OBJECT

public:
    explicit PortalFilePicker(const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~PortalFilePicker() override;

    /// Nothing when the user cancels. Fails with NotSupportedException where the desktop has no portal.
    Task<std::optional<QUrl>> PickFileAsync(FilePickerOptions options, QString title);

private Q_SLOTS:
    void OnResponse(uint response, const QVariantMap& results);

private:
    QDBusConnection bus_;
    /// The answer that the open request waits for.
    std::optional<TaskCompletionSource<std::optional<QUrl>>> answer_;
    QString requestPath_;
};

} // namespace Korvid
