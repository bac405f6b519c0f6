#pragma once

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/ComponentProvider.h"
#include "foundation/services/Service.h"
#include "framework/components/ComponentRepository.h"
#include "navigation/signature/SignatureDataUrl.h"
#include "platform/images/ImageService.h"
#include "support/core/Await.h"
#include "support/services/ScopedService.h"
#include "support/ui/WindowDriver.h"
#include "ui/dialogs/signature/SignaturePadDialogModule.h"

#include <QImage>
#include <QPointingDevice>
#include <QTest>

namespace Korvid {

/// The real image service, unless a test makes it fail.
class FailingImageService final : public IImageService {
public:
    Task<QByteArray> ResizeToPngAsync(QByteArray picture, int width, int height) override {
        if (Fail)
            throw IOException(u"The image could not be scaled."_s);
        return real_.ResizeToPngAsync(std::move(picture), width, height);
    }
    Task<QByteArray> GetBarcodeImageAsByteArrayAsync(QString, CodeFormat, double, double) override { co_return {}; }
    Task<QImage> GetBarcodeImageAsync(QString, CodeFormat, double, double) override { co_return {}; }
    Task<QByteArray> ResizeToPngAsync(QByteArray, int) override { co_return {}; }
    Task<QByteArray> ResizeToJpegAsync(QByteArray, int, int) override { co_return {}; }
    Task<> ResizeFileToJpegAsync(QString, QString, int, int) override { co_return; }
    Task<QByteArray> ResizeToJpegAsync(QByteArray, int, int, int) override { co_return {}; }

    bool Fail = false;

private:
    ImageService real_;
};

/// The real signature pad and image service behind the component provider, and a hand that signs on the pad in a
/// window: with the mouse, or with a finger where `touch` is set.
class Signing {
public:
    explicit Signing(WindowDriver& window, bool touch = false) : window_(window), touch_(touch) {
        SignaturePadDialogModule(SignatureInk{}).AddSubcomponents(repository_);
        repository_.AddInstance<IImageService>(Images);
    }

    /// Waits for the pad that a tap opened, and draws one line across it, which slants more with each `slant`.
    void Draw(int slant = 1) {
        WaitUntil([&] {
            return window_.IsShown("signatureSurface") &&
                   window_.BoundsOf("signatureSurface").y() == Service::DeviceConfiguration->TitleBarHeight();
        });
        const QPointF centre = window_.BoundsOf("signatureSurface").center();
        const QPointF from = centre - QPointF(150, 20 * slant), to = centre + QPointF(150, 20 * slant);
        if (!touch_) {
            window_.Drag(from, to, 12);
            return;
        }
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        QTest::touchEvent(&window_.Window(), screen.get()).press(0, from.toPoint());
        for (int step = 1; step <= 12; ++step)
            QTest::touchEvent(&window_.Window(), screen.get()).move(0, (from + (to - from) * step / 12).toPoint());
        QTest::touchEvent(&window_.Window(), screen.get()).release(0, to.toPoint());
        window_.Settle();
    }

    /// Presses the pad's Done, not the edit toolbar's, and waits until the pad has gone.
    void Done() {
        window_.Click(window_.Find(u"done"_s, window_.Find(u"SignaturePad"_s)));
        window_.WaitUntilGone("SignaturePad");
    }

    /// The pixels of a PNG data URL that carry ink.
    static int InkIn(const QString& dataUrl) {
        const QImage image =
            QImage::fromData(SignatureDataUrl::ToBytes(dataUrl)).convertToFormat(QImage::Format_ARGB32);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QColor pixel = image.pixelColor(x, y); pixel.alpha() > 128 && pixel.lightness() < 16)
                    ++ink;
        return ink;
    }

    static QSize SizeOf(const QString& dataUrl) { return QImage::fromData(SignatureDataUrl::ToBytes(dataUrl)).size(); }

    const std::shared_ptr<FailingImageService> Images = std::make_shared<FailingImageService>();

private:
    WindowDriver& window_;
    const bool touch_;
    ComponentRepository repository_;
    ScopedService components_{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository_)};
};

} // namespace Korvid
