#pragma once

#include "platform/media/IMediaDevices.h"

namespace Korvid {

/// Qt Multimedia brings the sound server's client and a dozen codec libraries into the process as soon as it is
/// loaded, so only the media library links it, and that is loaded when a camera, the scanner or a sound is first asked
/// for: a start that uses none of them never pays for it. Belongs to the UI thread.
class MediaLibrary {
public:
    /// Loads the library at the first call. Throws IOException when it cannot be loaded.
    static IMediaDevices& Devices();
};

/// The device's camera, or the picture that stands in for it in a test's client, made at the first photo. UI thread.
class PhotoCameraOnDemand final : public IPhotoCamera {
public:
    /// Empty `standInPicture` for the device's camera.
    explicit PhotoCameraOnDemand(QString standInPicture);
    ~PhotoCameraOnDemand() override;

    /// Null, with a line in the log, also when the media library cannot be loaded.
    std::unique_ptr<IPhotoSession> Start(QVideoSink* sink, QSize resolution) override;

private:
    const QString standIn_;
    std::unique_ptr<IPhotoCamera> camera_;
};

/// The scanner's camera, or the printed codes that stand in for it in a test's client, made at the first scan. UI
/// thread.
class ScannerFrameSourceOnDemand final : public IScannerFrameSource {
public:
    /// Empty `standInCodes` for the device's camera.
    ScannerFrameSourceOnDemand(QStringList standInCodes, std::shared_ptr<IImageService> images);
    ~ScannerFrameSourceOnDemand() override;

    /// Null, with a line in the log, also when the media library cannot be loaded.
    std::unique_ptr<IFrameStream> Start(QVideoSink* sink) override;

private:
    const QStringList standIn_;
    const std::shared_ptr<IImageService> images_;
    std::unique_ptr<IScannerFrameSource> source_;
};

/// The players of sounds, made when the first one is asked for. UI thread.
class SoundPlayersOnDemand final : public ISoundPlayerProvider {
public:
    SoundPlayersOnDemand();
    ~SoundPlayersOnDemand() override;

    /// A silent player, with a line in the log, when the media library cannot be loaded.
    std::shared_ptr<ISoundPlayer> GetSoundPlayer(QString resource) override;

private:
    std::unique_ptr<ISoundPlayerProvider> players_;
};

} // namespace Korvid
