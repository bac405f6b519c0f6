/*
 * Builds the concrete cameras, frame sources, sound players and frame sinks behind one stateless
 * factory, which a single exported C function hands out, so that a caller needs to know the
 * interface alone.
 */
#include "platform/media/IMediaDevices.h"
#include "platform/media/devices/CameraFrameSource.h"
#include "platform/media/devices/PhotoCamera.h"
#include "platform/media/devices/PrintedCodeFrameSource.h"
#include "platform/media/devices/SoundPlayer.h"
#include "platform/media/devices/StillCamera.h"
#include "platform/media/devices/VideoFrameSink.h"

namespace Korvid {
namespace {

class MediaDevices final : public IMediaDevices {
public:
    std::unique_ptr<IPhotoCamera> CreatePhotoCamera() override { return std::make_unique<PhotoCamera>(); }
    std::unique_ptr<IPhotoCamera> CreateStillCamera(QString picture) override {
        return std::make_unique<StillCamera>(std::move(picture));
    }
    std::unique_ptr<IScannerFrameSource> CreateCameraFrameSource() override {
        return std::make_unique<CameraFrameSource>();
    }
    std::unique_ptr<IScannerFrameSource> CreatePrintedCodeFrameSource(QStringList codes,
                                                                      std::shared_ptr<IImageService> images) override {
        return std::make_unique<PrintedCodeFrameSource>(std::move(codes), std::move(images));
    }
    std::unique_ptr<ISoundPlayerProvider> CreateSoundPlayerProvider() override {
        return std::make_unique<SoundPlayerProvider>();
    }
    // A raw pointer, unlike the others: the QObject parent deletes the sink, and with a null
    // parent that is left to the caller.
    IFrameSink* CreateFrameSink(QObject* parent) override { return new VideoFrameSink(parent); }
};

} // namespace
} // namespace Korvid

// C linkage keeps the name unmangled, so it can be looked up as text. The one instance is made on
// the first call and shared by later ones; callers must not delete it.
extern "C" Q_DECL_EXPORT Korvid::IMediaDevices* TambrelMediaDevices() {
    static Korvid::MediaDevices devices;
    return &devices;
}
