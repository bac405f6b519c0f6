/*
 * Puts off loading the media library until a camera, the scanner or a sound is asked for. The
 * three on-demand classes get the devices through one helper that turns a failed load into a log
 * line and a null pointer. Each then makes its real object once, keeps it and passes later calls
 * straight to it.
 */
#include "platform/media/MediaLibrary.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/files/SiblingLibrary.h"

namespace Korvid {
namespace {

// Looks up the library's entry function by its symbol name and calls it; the cast must match the
// signature that the library exports.
IMediaDevices& Load() {
    const auto get = reinterpret_cast<GetMediaDevices>(
        SiblingLibrary::Resolve(QStringLiteral(TAMBREL_MEDIA_DEVICES_FILE), MediaDevicesSymbol,
                                reinterpret_cast<const void*>(&MediaLibrary::Devices)));
    return *get();
}

/// The media devices, or nothing with the reason in the log.
IMediaDevices* DevicesOrLog(const char* wanted) {
    // Catches everything, so that a missing library costs the caller a feature and not an
    // exception.
    try {
        return &MediaLibrary::Devices();
    } catch (...) {
        Log::LogErrorException(std::current_exception(), Format("The media library for {} cannot be loaded.", wanted));
        return nullptr;
    }
}

class SilentPlayer final : public ISoundPlayer {
public:
    Task<> PlaySoundAsync() override { return {}; }
    void Dispose() override {}
};

} // namespace

IMediaDevices& MediaLibrary::Devices() {
    static const ThreadAffinity thread{ThreadAffinity::FirstUse{}};
    thread.Check();
    // When Load throws, the static stays uninitialized, so the next call tries to load again.
    static IMediaDevices& devices = Load();
    return devices;
}

PhotoCameraOnDemand::PhotoCameraOnDemand(QString standInPicture) : standIn_(std::move(standInPicture)) {}

PhotoCameraOnDemand::~PhotoCameraOnDemand() = default;

std::unique_ptr<IPhotoSession> PhotoCameraOnDemand::Start(QVideoSink* sink, QSize resolution) {
    if (!camera_) {
        IMediaDevices* const devices = DevicesOrLog("the camera");
        if (!devices)
            return nullptr;
        // Chosen once: the camera made here serves every later Start. After a failed load
        // `camera_` is still null, and the next Start comes back here.
        camera_ = standIn_.isEmpty() ? devices->CreatePhotoCamera() : devices->CreateStillCamera(standIn_);
    }
    return camera_->Start(sink, resolution);
}

ScannerFrameSourceOnDemand::ScannerFrameSourceOnDemand(QStringList standInCodes, std::shared_ptr<IImageService> images)
    : standIn_(std::move(standInCodes)), images_(std::move(images)) {}

ScannerFrameSourceOnDemand::~ScannerFrameSourceOnDemand() = default;

std::unique_ptr<IFrameStream> ScannerFrameSourceOnDemand::Start(QVideoSink* sink) {
    if (!source_) {
        IMediaDevices* const devices = DevicesOrLog("the scanner");
        if (!devices)
            return nullptr;
        source_ = standIn_.isEmpty() ? devices->CreateCameraFrameSource()
                                     : devices->CreatePrintedCodeFrameSource(standIn_, images_);
    }
    return source_->Start(sink);
}

SoundPlayersOnDemand::SoundPlayersOnDemand() = default;

SoundPlayersOnDemand::~SoundPlayersOnDemand() = default;

std::shared_ptr<ISoundPlayer> SoundPlayersOnDemand::GetSoundPlayer(QString resource) {
    if (!players_) {
        IMediaDevices* const devices = DevicesOrLog("sounds");
        // The silent player is not kept in `players_`, so a later request can still get real
        // sound.
        if (!devices)
            return std::make_shared<SilentPlayer>();
        players_ = devices->CreateSoundPlayerProvider();
    }
    return players_->GetSoundPlayer(std::move(resource));
}

} // namespace Korvid
