#pragma once

#include <QQuickImageProvider>

namespace Korvid {

/// Paints the black nine-patch image that `Shadow` stretches; the id is "<corner radius>/<blur radius>/<spread>".
/// Shader effects would draw nothing on the software renderer. The engine calls it on the UI thread.
class ShadowImageProvider : public QQuickImageProvider {
public:
    static constexpr QLatin1StringView Name{"shadow"};

    ShadowImageProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Korvid
