#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "platform/desktop/IPickerService.h"
#include "platform/desktop/IPlatformServices.h"
#include "platform/desktop/MemoryHistory.h"

namespace Korvid {

class ILauncher;
struct FilePickerOptions;

/// The platform services of a Linux desktop. Start-up creates it and sets its host; from then on any thread may
/// call it. It lives for the whole run.
class PlatformServiceProvider final : public IPlatformServices, public IPickerService, public LifetimeBound {
public:
    /// "tambrel" in the user's cache folder.
    static QString DefaultTemporaryFolder();
    /// Where a picked file that is not on this machine is copied to.
    static QString PickedCopiesFolder(const QString& temporaryFolder = DefaultTemporaryFolder());

    /// Deletes the picked copies and the mail drafts that the last run left in `temporaryFolder`.
    explicit PlatformServiceProvider(std::shared_ptr<ILauncher> launcher,
                                     const QString& temporaryFolder = DefaultTemporaryFolder());

    void SetHost(std::weak_ptr<IPlatformHost> host) override { host_ = std::move(host); }
    std::shared_ptr<IDevicePermissions> Permissions() const override { return permissions_; }
    bool ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() const override;

    Task<> NavigateToAsync(QUrl address) override;
    Task<> LaunchAsync(QString program, QString arguments) override;
    Task<bool> LaunchByUriAsync(QUrl uri) override;
    Task<bool> StartDownloadAsync(QString description, QUrl url, QString mimeType) override;
    Task<> BringToFrontAsync() override { return {}; }
    bool IsSpecialUrlScheme(const QUrl& uri) const override;
    Task<> CallPhoneAsync(QString number) override;
    Task<> SendEmailAsync(MailDraft draft) override;
    Task<bool> ShareContentAsync(QString path, QString title) override;
    Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString> formatCategory, QString actionText) override;
    Task<std::optional<FileInfo>> PickFromGalleryAsync(PickerStartLocation pickerStartLocation) override;
    MemoryConsumption GetMemoryConsumption() override;
    void CloseApplication() override;

private:
    /// Calls `function` with the host on the UI thread. Fails when there is none.
    template <class Function>
    auto AskHostAsync(Function function) const;
    /// The same for a call that may be left out.
    void TellHost(std::function<void(IPlatformHost&)> call) const;
    /// Hands the address to its application; when none takes it or it fails to start, logs that and tells the user
    /// what could not be done. Never fails for that.
    Task<> OpenOrTellAsync(QUrl uri);
    Task<std::optional<FileInfo>> PickAsync(FilePickerOptions options);

    const std::shared_ptr<ILauncher> launcher_;
    const std::shared_ptr<IDevicePermissions> permissions_;
    const QString pickedCopiesFolder_;
    const QString mailDraftsFolder_;
    std::weak_ptr<IPlatformHost> host_;
    MemoryHistory workingSetHistory_;
};

} // namespace Korvid
