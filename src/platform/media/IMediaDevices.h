#pragma once

#include "platform/media/IFrameSink.h"
#include "platform/media/IPhotoCamera.h"
#include "platform/media/IScannerFrameSource.h"
#include "platform/media/ISoundPlayer.h"

#include <QStringList>

namespace Korvid {

class IImageService;

/// What the media library makes: every object that needs Qt Multimedia. UI thread.
class IMediaDevices {
public:
    virtual ~IMediaDevices() = default;

    /// The device's default camera, for photos.
    virtual std::unique_ptr<IPhotoCamera> CreatePhotoCamera() = 0;
    /// Stands in for the camera where a run has none, with the JPEG `picture` as all it sees.
    virtual std::unique_ptr<IPhotoCamera> CreateStillCamera(QString picture) = 0;
    /// The device's default camera, for the scanner.
    virtual std::unique_ptr<IScannerFrameSource> CreateCameraFrameSource() = 0;
    /// Stands in for the scanner's camera where a run has none, showing `codes` one per start.
    virtual std::unique_ptr<IScannerFrameSource>
    CreatePrintedCodeFrameSource(QStringList codes, std::shared_ptr<IImageService> images) = 0;
    virtual std::unique_ptr<ISoundPlayerProvider> CreateSoundPlayerProvider() = 0;
    /// A sink for a camera's pictures, owned by `parent`.
    virtual IFrameSink* CreateFrameSink(QObject* parent) = 0;
};

/// The media library's one entry, which gives its devices.
inline constexpr char MediaDevicesSymbol[] = "TambrelMediaDevices";
using GetMediaDevices = IMediaDevices* (*)();

} // namespace Korvid
