#include "app/modules/UiServicesModule.h"

#include "framework/components/ComponentRepository.h"
#include "platform/images/ImageService.h"
#include "platform/media/CameraFrameSource.h"
#include "platform/media/PhotoCamera.h"
#include "platform/media/PrintedCodeFrameSource.h"
#include "platform/media/SoundPlayer.h"
#include "platform/media/StillCamera.h"
#include "platform/notifications/NotificationProvider.h"
#include "ui/dialogs/camera/MediaProvider.h"

namespace Korvid {

void UiServicesModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<NotificationProvider, INotificationProvider, INotificationActionHandler>();
    repository.AddComponent<MediaProvider, IMediaProvider>();
    if (options_.StandInPhoto.isEmpty())
        repository.AddComponent<PhotoCamera, IPhotoCamera>();
    else
        repository.AddComponent<StillCamera, IPhotoCamera>(options_.StandInPhoto);
    if (options_.StandInScannerCodes.isEmpty())
        repository.AddComponent<CameraFrameSource, IScannerFrameSource>();
    else
        repository.AddComponent<PrintedCodeFrameSource, IScannerFrameSource>(options_.StandInScannerCodes);
    repository.AddComponent<ImageService, IImageService>();
    repository.AddComponent<SoundPlayerProvider, ISoundPlayerProvider>();
}

} // namespace Korvid
