#include "app/modules/UiServicesModule.h"

#include "framework/components/ComponentRepository.h"
#include "platform/images/ImageService.h"
#include "platform/media/MediaProvider.h"
#include "platform/media/SoundPlayer.h"
#include "platform/notifications/NotificationProvider.h"

namespace Korvid {

void UiServicesModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<NotificationProvider, INotificationProvider, INotificationActionHandler>();
    repository.AddComponent<MediaProvider, IMediaProvider>();
    repository.AddComponent<ImageService, IImageService>();
    repository.AddComponent<SoundPlayerProvider, ISoundPlayerProvider>();
}

} // namespace Korvid
