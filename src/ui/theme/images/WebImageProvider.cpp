/*
 * Loads web images on the pool and hands them to the engine through a future. The loader thread
 * only posts the work and gets a Response at once; LoadAsync fetches the bytes, renders them and
 * fulfils the promise, and the watcher in the Response then raises its finished signal.
 */
#include "ui/theme/images/WebImageProvider.h"

#include "framework/tasks/Executor.h"
#include "ui/theme/images/ImageRenderer.h"
#include "ui/theme/images/ImageRequest.h"
#include "ui/theme/images/WebImageCache.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QPromise>

namespace Korvid {
namespace {

/// Waits for a future, because the engine may delete a response while the pool still works on it.
class Response : public QQuickImageResponse {
public:
    explicit Response(const QFuture<QImage>& image) {
        // Connected before the future is set, so that a future that is already done is not missed.
        connect(&watcher_, &QFutureWatcherBase::finished, this, &QQuickImageResponse::finished);
        watcher_.setFuture(image);
    }

    QQuickTextureFactory* textureFactory() const override {
        // A future canceled without a result has an empty list, and value(0) then gives a null
        // image.
        return QQuickTextureFactory::textureFactoryForImage(watcher_.future().results().value(0));
    }

private:
    QFutureWatcher<QImage> watcher_;
};

Task<> LoadAsync(ImageRequest request, QSize size, std::shared_ptr<QPromise<QImage>> promise) {
    QByteArray content = co_await WebImageCache::LoadAsync(QUrl(request.Location));
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    promise->addResult(ImageRenderer::Render(buffer, request, size));
    promise->finish();
}

} // namespace

QQuickImageResponse* WebImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    const auto promise = std::make_shared<QPromise<QImage>>();
    promise->start();
    // Captures copies, because the references end with this call while the pool works on.
    Executor::Pool()->Post([=] { Detach(LoadAsync(ImageRequest::FromId(id), requestedSize, promise)); });
    return new Response(promise->future());
}

} // namespace Korvid
