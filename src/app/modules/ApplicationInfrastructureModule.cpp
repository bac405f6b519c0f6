/*
 * Binds four platform classes to the interfaces by which other components ask for them, without
 * arguments of their own. The background service goes under two interfaces, so one class answers
 * for background work and for its tasks' notifications.
 */
#include "app/modules/ApplicationInfrastructureModule.h"

#include "auth/browser/BrowserService.h"
#include "framework/components/ComponentRepository.h"
#include "platform/background/BackgroundServiceProvider.h"
#include "platform/http/BackgroundDownloadProvider.h"
#include "platform/media/CryptoService.h"
#include "platform/notifications/INotificationProvider.h"

namespace Korvid {

void ApplicationInfrastructureModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<BackgroundServiceProvider, IBackgroundService, IBackgroundTaskNotificationProvider>();
    repository.AddComponent<BackgroundDownloadProvider, IBackgroundDownloadProvider>();
    repository.AddComponent<CryptoService, ICryptoService>();
    repository.AddComponent<BrowserService, IBrowserService>();
}

} // namespace Korvid
