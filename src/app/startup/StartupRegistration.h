#pragma once

#include "app/startup/IRepositoryResolver.h"
#include "foundation/utilities/VersionUtility.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>

namespace Quillmark {
class ComponentContainer;
}

namespace Korvid {

class INavigationManager;
struct ReadLimits;
class Logger;

struct StartupOptions {
    /// Whether a desktop in dark mode gets the dark theme. The product keeps the light one.
    bool SupportDarkTheme = false;
    /// A JPEG that every photo is a copy of, for test runs on machines without a camera. The product has none.
    QString StandInPhoto;
    /// The codes that the barcode scanner is shown one after another, drawn as labels, for test runs on machines
    /// without a camera. The product has none.
    QStringList StandInScannerCodes;
};

/// The application's configuration in code: it starts the log, registers every component with its options, lets the
/// registration modules add theirs and fills the service locator. UI thread.
///
/// A component of a feature that the application does not have yet is registered as an object that says so: it does
/// nothing, or it fails with "not available", and it never pretends to have succeeded.
class StartupRegistration final : public IRepositoryResolver {
public:
    /// Over the data folder, which holds the log, the settings and the database.
    explicit StartupRegistration(QString dataFolder, StartupOptions options = {});
    /// Releases the components and the locator's services, and then closes the log.
    ~StartupRegistration() override;

    Quillmark::ComponentRepository& GetRepository() override;

    const QString& DataFolder() const { return dataFolder_; }

private:
    void StartLog();
    void RegisterComponents();
    void RegisterScriptModules(const ReadLimits& readLimits);
    void RegisterBuiltInPages();
    void SetScriptUiFactories();
    /// The pages and menu entries of scripts, which need the navigation of the service locator.
    void RegisterScriptViews(const std::shared_ptr<INavigationManager>& navigation);
    std::shared_ptr<class OnlinePageProvider>
    CreateOnlinePageProvider(const std::shared_ptr<INavigationManager>& navigation);
    void FillServiceLocator();

    const QString dataFolder_;
    const StartupOptions options_;
    /// What the build names: the four parts, and the text that users, the log and the hub see.
    const VersionUtility::VersionInfo version_;
    QUuid installationId_;
    std::unique_ptr<Quillmark::ComponentRepository> repository_;
    std::unique_ptr<Quillmark::ComponentContainer> serviceContainer_;
    std::shared_ptr<Logger> logger_;
};

} // namespace Korvid
