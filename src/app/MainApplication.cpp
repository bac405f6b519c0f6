/*
 * Brings the client up in two steps, the log in the constructor and the window in Launch, and
 * takes it down in the destructor. Launch puts the culture, the device and the styles into the
 * service locator before it creates the window over them; the destructor releases the window
 * before it resets the device and the styles.
 */
#include "app/MainApplication.h"

#include "foundation/build_info/BuildInfo.h"
#include "foundation/culture/CultureService.h"
#include "foundation/culture/CultureUtils.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/Logger.h"
#include "foundation/services/Service.h"
#include "foundation/settings/DataFolder.h"
#include "foundation/settings/InstallationSettings.h"
#include "platform/display/DesktopAppearance.h"
#include "ui/theme/application/App.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QDir>
#include <QQuickWindow>

namespace Korvid {
namespace {

constexpr QSize DesktopMinimumSize(476, 500);

} // namespace

// The log's path is built from dataFolder_, which is ready because the header declares it before
// logger_.
MainApplication::MainApplication()
    : dataFolder_(EnsureDataFolder()),
      logger_(std::make_shared<Logger>(
          Logger::Options{.LogFile = {.Path = dataFolder_ + "/logs"}, .Version = BuildInfo::Version()})) {
    Log::SetInstance(logger_);
    Logger::SetMarkUnhandledExceptionsAsHandled(true);
}

MainApplication::~MainApplication() {
    application_.reset();
    Service::ApplicationStyleManager.Reset();
    Service::DeviceConfiguration.Reset();
    // Log lets go of the logger before it is disposed, so later lines do not reach a disposed
    // logger through it.
    Log::SetInstance(nullptr);
    logger_->Dispose();
}

void MainApplication::Launch(CommandLineArguments arguments) {
    Service::CultureService.Set(std::make_shared<CultureService>());
    CultureUtils::InitCultureInfoFromSystem();

    // The device comes first because both the styles and the window are built on it.
    const auto device = Make<DeviceConfiguration>(DeviceConfiguration::Options::Detect(InstallationSettings::Load()));
    device->FollowDesktop(Make<DesktopAppearance>());
    Service::DeviceConfiguration.Set(device);
    const auto styles = Make<ApplicationStyleManager>(ApplicationStyleManager::Options{dataFolder_}, device);
    Service::ApplicationStyleManager.Set(styles);

    application_ = std::make_unique<App>(device, styles);
    application_->SetMainComponent(App::ViewUrl("Tambrel.App", "StartView"));
    if (device->IsDesktop())
        application_->Window().setMinimumSize(DesktopMinimumSize);
    application_->Window().show();

    logger_->NotifyApplicationInitialized(arguments, QDir::current());
    logger_->NotifyApplicationResumed();
}

} // namespace Korvid
