/*
 * Paints the newest camera frame as a texture that fills the item. OnFrame only stores the frame,
 * raises changed_ and asks for a repaint; updatePaintNode later uploads it once and sets the crop
 * anew on each paint. Frames that arrive between two paints replace one another, so a slow window
 * skips pictures instead of queuing them.
 */
#include "ui/dialogs/scanner/CameraPreview.h"

#include "foundation/logging/Log.h"
#include "platform/media/MediaLibrary.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace Korvid {

CameraPreview::CameraPreview(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    try {
        sink_ = MediaLibrary::Devices().CreateFrameSink(this);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"The camera's picture cannot be shown."_s);
        return;
    }
    // The frame is kept here and drawn at the next frame of the window.
    sink_->OnFrame(this, [this](const CameraFrame& frame) { OnFrame(frame); });
}

void CameraPreview::OnFrame(const CameraFrame& frame) {
    thread_.Check();
    newest_ = frame;
    changed_ = true;
    update();
}

QRectF CameraPreview::CropOf(QSizeF frame, QSizeF item) {
    if (frame.isEmpty() || item.isEmpty())
        return {};
    // The larger ratio lets the frame cover the item. A 1920 by 1080 frame in a 540 by 540 item
    // gives max(0.28, 0.5) = 0.5, so 1080 by 1080 of it shows, from x = 420, y = 0.
    const double scale = std::max(item.width() / frame.width(), item.height() / frame.height());
    const QSizeF shown(item.width() / scale, item.height() / scale);
    return {QPointF((frame.width() - shown.width()) / 2, (frame.height() - shown.height()) / 2), shown};
}

QSGNode* CameraPreview::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (changed_ || !node) {
        changed_ = false;
        const QImage picture = newest_ ? newest_->ToImage() : QImage();
        if (!picture.isNull()) {
            if (!node) {
                node = window()->createImageNode();
                // The node then deletes its old texture when the next one is set; otherwise every
                // frame would leave one behind.
                node->setOwnsTexture(true);
                node->setFiltering(QSGTexture::Linear);
            }
            node->setTexture(window()->createTextureFromImage(picture));
        }
    }
    if (!node || !node->texture())
        return node;
    node->setSourceRect(CropOf(node->texture()->textureSize(), size()));
    node->setRect(boundingRect());
    return node;
}

} // namespace Korvid
