#pragma once

#include <QQuickImageProvider>

namespace Korvid {

/// Paints the black shadow that `Shadow` draws. The id "<corner radius>/<blur radius>/<spread>" is the nine-part
/// image: four corners around one stretchable pixel. With "/<width>x<height>" after it, the image is that nine-part
/// image already stretched to the whole shadow, so that the renderer draws it once instead of in nine pieces. A
/// further "/<x>,<y>,<width>,<height>" leaves that rectangle out: the part that an opaque surface covers, which the
/// renderer would otherwise blend pixel by pixel only to paint over it.
/// Shader effects would draw nothing on the software renderer. The engine calls it on the UI thread.
class ShadowImageProvider : public QQuickImageProvider {
public:
    static constexpr QLatin1StringView Name{"shadow"};

    ShadowImageProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Korvid
