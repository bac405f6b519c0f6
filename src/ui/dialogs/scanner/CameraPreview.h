#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/media/IFrameSink.h"

#include <QPointer>
#include <QQuickItem>

#include <qqmlregistration.h>

namespace Korvid {

/// Shows the frames of its sink, cropped to fill the item with their aspect kept. It draws them as plain textures, so
/// that the picture also shows where the scene graph renders in software. Its sink comes from the media library, which
/// so is loaded with the first preview. Belongs to the UI thread.
class CameraPreview : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CameraPreview(QQuickItem* parent = nullptr);

    /// Null when the media library cannot be loaded: the preview then stays empty.
    IFrameSink* Frames() const { return sink_; }

    /// The part of a frame of `frame` size that fills an item of `item` size: all of its height or all of its width,
    /// centred. Empty when either is empty.
    static QRectF CropOf(QSizeF frame, QSizeF item);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void OnFrame(const CameraFrame& frame);

    QPointer<IFrameSink> sink_;
    CameraFrame newest_;
    bool changed_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
