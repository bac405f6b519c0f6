/*
 * Gives each platform service a default that has no effect, so that a test class overrides just
 * the calls it cares about. The asynchronous ones finish without waiting for anything.
 */
#pragma once

#include "platform/desktop/IPlatformServices.h"

namespace Korvid {

/// A desktop that does nothing and answers no to everything; a test overrides what it watches.
class QuietPlatform : public IPlatformServices {
public:
    void SetHost(std::weak_ptr<IPlatformHost>) override {}
    // There is no permissions object at all, so a test whose code asks for one has to override
    // this.
    std::shared_ptr<IDevicePermissions> Permissions() const override { return nullptr; }
    bool ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() const override { return true; }
    Task<> NavigateToAsync(QUrl) override { co_return; }
    Task<> LaunchAsync(QString, QString) override { co_return; }
    Task<bool> LaunchByUriAsync(QUrl) override { co_return false; }
    // Reports a started download although no file will appear.
    Task<bool> StartDownloadAsync(QString, QUrl, QString) override { co_return true; }
    Task<> BringToFrontAsync() override { co_return; }
    bool IsSpecialUrlScheme(const QUrl&) const override { return false; }
    Task<> CallPhoneAsync(QString) override { co_return; }
    Task<> SendEmailAsync(MailDraft) override { co_return; }
    Task<bool> ShareContentAsync(QString, QString) override { co_return false; }
    // The same result as a user who picks no file.
    Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString>, QString) override { co_return std::nullopt; }
    MemoryConsumption GetMemoryConsumption() override { return {}; }
    void CloseApplication() override {}
};

} // namespace Korvid
