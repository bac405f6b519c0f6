#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "framework/events/Subscription.h"
#include "framework/tasks/BackgroundTaskQueue.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "navigation/preserved/PreservedStatesFile.h"

namespace Korvid {

class IDateTimeService;
class IFileManager;
class ISyncAuthentication;

/// Keeps page states and the last main-menu entry in the file "PreservedStates" of the data folder, for two weeks,
/// and the pages of each module in memory. Signing out forgets all of it. The launch switch
/// "deactivatePreservedStates" turns the service off, "resetPreservedStates" starts it empty.
///
/// Belongs to the UI thread, which never waits for the disk: the file is read once on the pool, from the start of the
/// application or the first store or restore, and written on the thread "ViewCache", one write after the other.
class PreserveViewStateService final : public IPreserveViewService,
                                       public IApplicationEventReceiver,
                                       public LifetimeBound {
public:
    static constexpr auto FileName = "PreservedStates";
    static constexpr auto LastSelectedMainMenuKey = "LastSelectedMainMenu";
    static constexpr auto DeactivateSwitchName = "deactivatePreservedStates";
    static constexpr auto ResetSwitchName = "resetPreservedStates";
    static constexpr auto PreservationTime = std::chrono::days(14);

    PreserveViewStateService(std::shared_ptr<ISyncAuthentication> authentication,
                             std::shared_ptr<IFileManager> fileManager, std::shared_ptr<IDateTimeService> clock);
    ~PreserveViewStateService() override;

    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;

    Task<> StoreViewStateAsync(QString pageId, NavigationUri uri, QString moduleId, NavigationStack stack) override;
    std::optional<ValueMap> RestoreViewState(const QString& pageId) override;
    Task<> StoreMainMenuItemAsync(QString menuId) override;
    std::optional<ValueMap> RestoreMainMenuItem() override;
    std::optional<QList<NavigationUri>> RestoreModuleAndPages(const QString& moduleId) override;
    bool ExcludePage(const std::shared_ptr<INavigationView>& view) const override;

    void StoreModuleAndPage(const QString& moduleId, const NavigationUri& uri);

    /// Forgets everything and deletes the file.
    void Cleanup();

    /// Ends once the writes queued so far have ended, as before closing.
    Task<> FlushAsync();

    /// Ends once the file has been read. Until then a restore finds only what this run has stored, and what it stores
    /// wins over the file's entry under the same key; no write goes out before it, so none loses the file's entries.
    Task<> LoadedAsync();

private:
    /// `deletionFailure` is what the log says when the file cannot be deleted.
    void Cleanup(const char* deletionFailure);
    PreservedStatesFile::Entries& Entries();
    void StartLoading();
    Task<> LoadPreservedViewStatesAsync();
    /// Takes in what was read, unless a sign-out has forgotten everything since it was asked for.
    void Adopt(const QString& text, int generation);
    void PreserveToFileSystem();
    bool IsTooOld(qint64 lastViewed) const;
    qint64 Now() const;
    void StoreNavigationUrisToRuntimeCache(const NavigationStack& stack, const QString& moduleId);

    const std::shared_ptr<IFileManager> fileManager_;
    const std::shared_ptr<IDateTimeService> clock_;
    const QString preservedStatesFilePath_;
    QHash<QString, QList<NavigationUri>> navigationStackUris_;
    PreservedStatesFile::Entries viewStateCache_;
    std::optional<Task<>> loaded_;
    bool isLoaded_ = false;
    /// Something was stored before the file had been read, and is written once it has.
    bool writeWhenLoaded_ = false;
    /// Counts the sign-outs, so that a read that was asked for before one is dropped.
    int generation_ = 0;
    bool deactivated_ = false;
    BackgroundTaskQueue writes_;
    ThreadAffinity thread_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
