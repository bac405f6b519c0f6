#pragma once

#include "platform/desktop/IDevicePermissions.h"
#include "platform/desktop/MailDraft.h"
#include "platform/files/FileInfo.h"

#include <QUrl>

#include <optional>

namespace Korvid {

class IPlatformHost;

struct MemoryConsumption {
    /// The bytes that the process has in memory.
    qint64 WorkingSet = 0;
    /// The bytes in use on its heap.
    qint64 Heap = 0;
};

/// What the application asks of the desktop around it. Any thread.
class IPlatformServices {
public:
    virtual ~IPlatformServices() = default;

    /// Connects the parts of the application that stand above the platform.
    virtual void SetHost(std::weak_ptr<IPlatformHost> host) = 0;

    virtual std::shared_ptr<IDevicePermissions> Permissions() const = 0;
    virtual bool ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() const = 0;

    /// Opens an address or a "geo:" location with its application. When none takes it, or it does not start, the user
    /// reads what could not be done (a call, a route, a message or an address) and the task still succeeds.
    virtual Task<> NavigateToAsync(QUrl address) = 0;
    /// Never supported: the application starts no programs by name.
    virtual Task<> LaunchAsync(QString program, QString arguments) = 0;
    /// Opens an address or a local file; false when no application takes it.
    virtual Task<bool> LaunchByUriAsync(QUrl uri) = 0;
    /// Opens the signed-in form of the address in the browser: false when the sign-in has none for it, and an
    /// IOException when no program opens it.
    virtual Task<bool> StartDownloadAsync(QString description, QUrl url, QString mimeType) = 0;
    /// Does nothing: a desktop lets only the user raise a window.
    virtual Task<> BringToFrontAsync() = 0;
    /// Whether the address is for the telephone, messaging, mail or map application.
    virtual bool IsSpecialUrlScheme(const QUrl& uri) const = 0;
    /// Dials with the telephone application; a failure is told as `NavigateToAsync` tells it.
    virtual Task<> CallPhoneAsync(QString number) = 0;
    /// Opens the draft in the mail application. A failure is shown to the user and fails the task with its reason.
    virtual Task<> SendEmailAsync(MailDraft draft) = 0;
    /// Hands the file to the application for its type, unless the title is blank. Never fails, and always answers false
    /// because nothing tells whether the user went through with it.
    virtual Task<bool> ShareContentAsync(QString path, QString title) = 0;

    /// Lets the user pick a file of a FormatCategory, given by name, or of any kind. Nothing when cancelled.
    virtual Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString> formatCategory,
                                                          QString actionText) = 0;
    Task<std::optional<FileInfo>> SelectFileFromGalleryAsync() { return SelectFileAsync(u"ImagesAndVideos"_s, {}); }

    /// Also logs a graph of the recent samples at Debug.
    virtual MemoryConsumption GetMemoryConsumption() = 0;
    /// Leaves the event loop without asking any window.
    virtual void CloseApplication() = 0;
};

} // namespace Korvid
