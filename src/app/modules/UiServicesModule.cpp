#include "app/modules/UiServicesModule.h"

#include "framework/components/ComponentRepository.h"
#include "platform/images/ImageService.h"
#include "platform/media/MediaLibrary.h"
#include "platform/notifications/NotificationProvider.h"
#include "ui/dialogs/camera/MediaProvider.h"

namespace Korvid {

void UiServicesModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<NotificationProvider, INotificationProvider, INotificationActionHandler>();
    repository.AddComponent<MediaProvider, IMediaProvider>();
    // The camera, the scanner's camera and the sounds are made at their first use, with the library that they need.
    repository.AddComponent<PhotoCameraOnDemand, IPhotoCamera>(options_.StandInPhoto);
    repository.AddComponent<ScannerFrameSourceOnDemand, IScannerFrameSource>(options_.StandInScannerCodes);
    repository.AddComponent<ImageService, IImageService>();
    repository.AddComponent<SoundPlayersOnDemand, ISoundPlayerProvider>();
}

} // namespace Korvid
